/*
 * Checks stored settings, number records, localized texts and the screen fade through the
 * singletons that the game uses. Where a value has to outlive the process, the test writes it,
 * calls Restart and fetches the instance again, so that the answer comes from the store or the
 * content and not from memory.
 */
#include "foundation/device/fade_in_out.h"
#include "foundation/device/local_data.h"
#include "foundation/device/localize_manager.h"
#include "platform/services/services.h"
#include "platform/ui/effects.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace {

using DeviceTest = GameTest;
using enum LocalData::DataType;

TEST_F(DeviceTest, SettingsSurviveARestartAndFallBackWhenUnreadable) {
    LocalData::Instance()->SaveFloat(RenderScale, 0.7f);
    LocalData::Instance()->SaveInt64(Fog, 1LL << 40);
    Build("components: {LocalSaveData: {eSaveData: Scene}}")->GetComponent<LocalSaveData>()->Save();
    Restart();

    const Ref<LocalData> data = LocalData::Instance();
    EXPECT_EQ(services::store().Get("LocalData_RenderScale"), "0.7");
    EXPECT_EQ(data->LoadFloat(RenderScale), 0.7f);
    EXPECT_EQ(data->LoadInt64(Fog), 1LL << 40);
    // Two to the power of 40 does not fit an int, so the narrower read gives the caller's default
    // instead of a cut-off number.
    EXPECT_EQ(data->LoadInt(Fog, 5), 5);
    EXPECT_TRUE(data->LoadBool(LocalData::DataType::Scene));
    for (const char* text : {"", "abc", "1x", "nan"}) {
        data->SaveString(Bloom, text);
        EXPECT_EQ(data->LoadInt(Bloom, 3), 3) << text;
        EXPECT_EQ(data->LoadFloat(Bloom, 0.5f), 0.5f) << text;
        // Numbers fall back to the default on bad text, but a switch read without a default
        // throws.
        EXPECT_THROW(data->LoadBool(Bloom), std::runtime_error) << text;
    }
    data->RemoveKey(Bloom);
    EXPECT_TRUE(data->LoadBool(Bloom, true));
}

TEST_F(DeviceTest, RecordsListEachNumberOnce) {
    const Ref<LocalData> data = LocalData::Instance();
    for (const int number : {13, 3, 17, 3}) {
        data->SaveRecord("seen", number);
        data->Save(fmt::format("note{}", number), "kept");
    }
    data->RemoveRecord("seen", 3);
    // The second 3 is not listed again, and removing 3 leaves the 3 inside 13 alone.
    EXPECT_EQ(data->Load("seen"), "13,17,");
    data->ClearRecord("seen", "note{0}");
    // ClearRecord fills the pattern with the numbers still listed, 13 and 17, and removes those
    // keys with the list itself. The note of 3 had left the list earlier, so it is the one text
    // that remains.
    EXPECT_EQ(data->Load("seen") + data->Load("note13") + data->Load("note17") + data->Load("note3"), "kept");
}

TEST_F(DeviceTest, TextsComeFromTheirOwnTableInTheSelectedLanguage) {
    AddContent("strings/InGameNative.csv", "key,en,ja,ko\nLINE,Run,走れ,뛰어\n");
    Restart();
    const Ref<LocalizeManager> texts = LocalizeManager::Instance();
    EXPECT_EQ(texts->GetDescValue("LINE"), "Run");
    texts->SetLanguae(2);
    // A refused language leaves the previous choice, Korean, in force.
    EXPECT_THROW(texts->SetLanguae(3), std::out_of_range);
    EXPECT_EQ(texts->GetDescValue("LINE"), "뛰어");
    EXPECT_EQ(texts->GetUIValue("LINE"), "LINE:Null");
}

TEST_F(DeviceTest, TheFadeComesToTheFrontAndBlocksTouchesUntilItHasUncovered) {
    const Ref<SceneObject> canvas =
        Build("{rect: {}, children: [{name: Fade, extends: screen/fade, active: false}, {name: Other}]}");
    const Ref<FadeInOut> fade = canvas->GetComponentInChildren<FadeInOut>(true);
    std::vector<float> factors;
    const Callback<> done = Unowned([&] { factors.push_back(fade->GetComponent<TransitionEffect>()->effectFactor()); });
    // The fade has to run while the game's time stands still.
    Clock::timeScale(0.0f);

    fade->FadeIn(done);
    EXPECT_EQ(fade->transform()->siblingIndex(), 1);
    StepSeconds(1.0f);
    fade->FadeOut(done);
    Step(5);
    EXPECT_TRUE(fade->GetComponent<Image>()->blocksTouches());
    StepSeconds(1.0f);
    // By the time a callback runs, the factor has already reached its end value.
    EXPECT_THAT(factors, testing::ElementsAre(1.0f, 0.0f));
    EXPECT_TRUE(fade->_activeSelf());
    EXPECT_FALSE(fade->GetComponent<Image>()->blocksTouches());
}

}  // namespace
