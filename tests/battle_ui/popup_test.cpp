/*
 * Opens, answers and closes the shared notice panel on a bare canvas and checks what that does to
 * the clock, the draw interval, the callbacks and the store. The fixture loads the tables and
 * builds the canvas first, because the panels are then fetched through PopupUI and their buttons
 * found by name. A Step between actions lets a frame take in the input or the new state.
 */
#include "battle_ui/popup/popup_ui.h"
#include "battle_ui/popup/ui_panel_popup_loading.h"
#include "battle_ui/popup/ui_panel_popup_notify.h"
#include "foundation/account/account_data.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;
using Buttons = UIPanelPopupNotify::eBtnType;

class Popups : public GameTest {
protected:
    Popups() {
        DataTableHelper::Init();
        Build("{name: DynamicCanvas, extends: ui/canvas}");
    }

    // Hands back the panel without showing it, and the same one on a repeated call, so tests can
    // fetch it again instead of passing it around.
    static Ref<UIPanelPopupNotify> Notice() { return PopupUI::Instance()->GetHiddenPanel<UIPanelPopupNotify>(); }
    static Ref<Button> ButtonNamed(const std::string& name) {
        return Notice()->transform()->Find("**/" + name)->GetComponent<Button>();
    }
};

TEST_F(Popups, OpeningFreezesTheGameAndClosingRunsTheCallbackOnce) {
    const Ref<UIPanelPopupNotify> notice = Notice();
    EXPECT_FALSE(notice->_activeSelf());
    int closings = 0;
    notice->Active(0);
    notice->eventClose = Unowned([&] { ++closings; });
    Step();
    EXPECT_EQ(Notice(), notice);
    EXPECT_EQ(frame_loop::pacing().drawInterval, 2);

    notice->Hide();
    EXPECT_EQ(Clock::timeScale(), 1) << "a hidden panel, which cannot be tapped, held the game still";
    notice->Active(0);
    ButtonNamed("Close")->Click();
    notice->Close();
    // The count covers Hide, the tap on Close and one more Close: three ways of ending, one call.
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Clock::timeScale(), 1);
    EXPECT_EQ(frame_loop::pacing().drawInterval, 1);
}

TEST_F(Popups, ATapOnTheDimmedScreenBesideTheFrameShakesTheWayOn) {
    const Ref<UIPanelPopupNotify> notice = Notice();
    notice->Active(0);
    Step();
    const Ref<Transform> close = ButtonNamed("Close")->transform();
    const auto shakes = [&] {
        bool moved = false;
        // Twenty frames are gathered with |= because a shaking button can pass through its normal
        // size in a single frame.
        for (int frame = 0; frame < 20; ++frame, Step()) moved |= close->localScale() != Vector3(1.0f);
        return moved;
    };
    // Still before the tap, so that the movement seen later can be put down to the tap.
    EXPECT_FALSE(shakes());
    input::Press({540, 60});  // below the frame
    Step();
    input::Release();
    Step();
    EXPECT_TRUE(shakes());
    EXPECT_TRUE(notice->_activeSelf()) << "a tap beside the frame is no answer to it";
}

TEST_F(Popups, ClosingSavesOnlyInTheTown) {
    UserData::Init();
    const auto before = services::store().Get(UserData::kRecordKey);
    // Makes the data in memory differ from the stored record; without it a save could write the
    // same record and go unnoticed.
    ++UserData::User().Gold;
    Notice()->Close();
    EXPECT_EQ(services::store().Get(UserData::kRecordKey), before);
    CommonDefine::ChageState(CommonDefine::GameSate::Town);
    Notice()->Hide();
    EXPECT_NE(services::store().Get(UserData::kRecordKey), before);
}

TEST_F(Popups, AQuestionStaysOpenAfterItsAnswer) {
    const Ref<UIPanelPopupNotify> notice = PopupUI::Instance()->GetPanel<UIPanelPopupNotify>();
    bool accepted = false;
    notice->SetData("Title", "Sure?", "ui/icons/gold", Buttons::TwoButton);
    notice->callbackOk = Unowned([&] { accepted = true; });
    Step();
    // Cancel comes first on purpose: OK can be answered afterwards because neither answer closes
    // the panel.
    ButtonNamed("Cancel")->Click();
    ButtonNamed("OK")->Click();
    EXPECT_TRUE(accepted && notice->_activeSelf());
    EXPECT_FALSE(ButtonNamed("Close")->object()->activeSelf());
}

TEST_F(Popups, AWrongNameOrClassIsAnError) {
    const Ref<PopupUI> popups = PopupUI::Instance();
    // An empty name gives null quietly, while an unknown name or a mismatched class raises an
    // error that says what was asked for.
    EXPECT_FALSE(popups->GetPanel("", true));
    EXPECT_THAT(ErrorOf([&] { popups->GetPanel("Nobody", true); }), HasSubstr("popups/Nobody"));
    EXPECT_THAT(ErrorOf([&] { popups->GetPanel<UIPanelPopupLoading>("UIPanelPopupNotify"); }),
                HasSubstr("no UIPanelPopupLoading"));
}

}  // namespace
