/*
 * Checks the analysis that tells how a player can meet each component, popup, effect and story
 * command. ReadSources first gathers from C++ text what the code makes, calls and names; SortReach
 * and CheckReach then work from those names. The first test feeds it a small invented source,
 * while the others read the game's own sources and so depend on what these hold. To test a report,
 * they change a copy of the gathered names rather than any source file.
 */
#include "check_content/reach_checks.h"

#include "support/game_test.h"

using ReachChecks = GameTest;
using How = check::Reached::How;

namespace {

// Throws when the entry is missing, so that a name that was dropped from the sorting shows up as
// itself. The reference points into the given vector, which must outlive it.
const check::Reached& Find(const std::vector<check::Reached>& all, std::string_view kind, std::string_view name) {
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const check::Reached& each) { return each.kind == kind && each.name == name; });
    if (found == all.end()) throw std::runtime_error(fmt::format("{} {} is not sorted", kind, name));
    return *found;
}

}  // namespace

TEST(ReadSources, TellsWhatCodeMakesFromWhatItOnlyNames) {
    const check::CodeNames code = check::ReadSources({
        {"a.cpp",
         "void A::Go() {\n"
         "    object()->AddComponent<Sparkle>();\n"
         "    Pool()->GetActiveEffect(Fx_Pool::EffectType::Fx_Glow, at);\n"
         "    OpenPopup<UIPanelPopupHint>()->SetData();\n"
         "    switch (kind) { case Kind::Fx_Unmade: break; }\n"
         "    case Kind::Fx_Handled: return Kind::Fx_Answer;\n"
         "    if (kind == Kind::Fx_Compared) return;\n"
         "    GetComponent<Looked>();\n"
         "    Ring(\"objects/bell\");\n"
         "    StartRoutine(Fade(), \"Fade\");\n"
         "    done.Subscribe(Bind(this, &A::Later));\n"
         "    schema.Command(\"Offered\", &A::Offered);\n"
         "}\n"},
        {"a.h", "void Declared();\n"},
    });
    EXPECT_EQ(code.added.at("Sparkle"), "a.cpp:2");
    EXPECT_EQ(code.enumerators.at("Fx_Glow"), "a.cpp:3");
    EXPECT_FALSE(code.enumerators.contains("Fx_Unmade")) << "a case label makes nothing";
    EXPECT_FALSE(code.enumerators.contains("Fx_Handled"));
    EXPECT_FALSE(code.enumerators.contains("Fx_Compared")) << "a comparison makes nothing";
    // The label and the return stand on the same line, so the two names have to be told apart by
    // their place in the statement and not by the line they are on.
    EXPECT_EQ(code.enumerators.at("Fx_Answer"), "a.cpp:6") << "what a case returns is made";
    EXPECT_EQ(code.instantiated.at("UIPanelPopupHint"), "a.cpp:4");
    // A site pairs the place with the enclosing function. This lets the later checks ask whether
    // that function is itself called, and not just whether the code exists.
    EXPECT_THAT(code.sites.at("UIPanelPopupHint"), testing::ElementsAre(testing::Pair("a.cpp:4", "Go")))
        << "what code makes knows the function that makes it";
    EXPECT_THAT(code.literalSites.at("Fade"), testing::ElementsAre(testing::Pair("a.cpp:10", "Go")));
    EXPECT_FALSE(code.literalSites.contains("objects/bell")) << "only names are followed to their function";
    EXPECT_FALSE(code.instantiated.contains("Looked")) << "finding a component makes none";
    EXPECT_TRUE(code.literals.contains("objects/bell"));
    EXPECT_TRUE(code.called.contains("Ring"));
    EXPECT_EQ(code.callers.at("Ring").front().second, "Go") << "a call knows the function that makes it";
    EXPECT_FALSE(code.called.contains("Go")) << "a definition is no call";
    EXPECT_TRUE(code.called.contains("Fade")) << "a call given to another call";
    EXPECT_EQ(code.callers.at("Later").front().second, "Go") << "a member handed to an event is called";
    EXPECT_FALSE(code.called.contains("Offered")) << "a command is called only by the content that names it";
    EXPECT_FALSE(code.called.contains("Declared")) << "a header only declares";
}

TEST_F(ReachChecks, SortsByHowAPlayerMeetsEach) {
    const std::vector<check::Reached> all = check::SortReach(check::ReadSources(GRAVELIGHT_SOURCES));
    // The last field is matched as a part of the reason, so a case can give a folder, a source
    // file or a few words and need not follow each change in the full text.
    const struct {
        const char* kind;
        const char* name;
        How how;
        const char* where;
    } cases[] = {
        {"component", "BossEventAni", How::Content, "stages/caves/feast"},
        {"component", "PosionPlane", How::Content, "stages/caves/feast"},
        {"component", "EffectPoisonPlane", How::Content, "objects/poison_floor"},
        {"component", "ParticleCollider", How::Content, "monsters/story/FeedingBoss"},
        {"component", "MonsterManager", How::Code, ""},
        {"component", "BaseFxEffect", How::Base, ""},
        {"component", "TrapStat", How::Base, "TriggerTrapArrow"},
        {"component", "AdPlacard", How::Content, "services/"},
        {"component", "ArrowDispenser", How::NeverPlaced, "nothing in the game places or calls"},
        // The HUD's opener exists, and nothing calls it: neither the panel nor its cards are met.
        {"popup", "UIPanelPopupBuffItem", How::NeverPlaced, "ShowItemBuff"},
        {"component", "UISlotBuffItem", How::NeverPlaced, "only on the panel UIPanelPopupBuffItem"},
        {"component", "UISlotRuneBuff", How::NeverPlaced, "only on the panel UIPanelPopupRuneBuff"},
        {"popup", "UIPanelPopupGameOver", How::Code, "ui_game_manager_popups.cpp"},
        {"effect", "Fx_HitFlash", How::Code, "trigger_trap_arrow.cpp"},
        {"effect", "Fx_HitViolet", How::Code, "area_effects.cpp"},
        {"effect", "Fx_SplashEarth", How::NeverPlaced, "no passive chooses"},
        {"story command", "StoryChapter_2_4", How::Content, ""},
        // The end of the mine's story calls it, as the crypt's does through another command.
        {"story command", "FadeInResult", How::Content, "called by content"},
    };
    for (const auto& [kind, name, how, where] : cases) {
        // Find goes by kind and name together, since one popup type may also be listed as a
        // component.
        const check::Reached& each = Find(all, kind, name);
        EXPECT_EQ(each.how, how) << name;
        EXPECT_THAT(each.where, testing::HasSubstr(where)) << name;
    }
}

TEST_F(ReachChecks, ReportsWhatNoCodeOrContentBringsByName) {
    const check::CodeNames sources = check::ReadSources(GRAVELIGHT_SOURCES);
    check::Findings shipped;
    check::CheckReach(shipped, sources);
    // The unchanged sources must give no findings first. Otherwise the reports expected below
    // could have been there all along and would prove nothing about the names erased.
    EXPECT_THAT(shipped.lines(), testing::IsEmpty());

    // Code that no longer shows the trap's flash, nor opens the game-over popup.
    check::CodeNames less = sources;
    // Only the gathered names are changed. The popup is taken out of two collections, so that
    // neither its creation nor its quoted name is left as a way to it.
    less.enumerators.erase("Fx_HitFlash");
    less.instantiated.erase("UIPanelPopupGameOver");
    less.literals.erase("UIPanelPopupGameOver");
    check::Findings findings;
    check::CheckReach(findings, less);
    EXPECT_THAT(findings.lines(), testing::Contains(testing::HasSubstr("popup UIPanelPopupGameOver: no content")));
    EXPECT_THAT(findings.lines(), testing::Contains(testing::HasSubstr("effect Fx_HitFlash: no content")));
    // This component is met through content, so the loss of unrelated code must not touch it. It
    // shows that the reports stay with what was taken away.
    EXPECT_THAT(findings.lines(), testing::Not(testing::Contains(testing::HasSubstr("BossEventAni"))));

    // The game-over popup is made still, but only by an opener that nothing calls any more.
    check::CodeNames uncalled = sources;
    // What makes the popup is still in the names, and only the calls of its opener are gone. Being
    // made somewhere is therefore not enough: the chain has to lead back to something that is
    // called.
    uncalled.callers.erase("ShowGameOver");
    check::Findings unopened;
    check::CheckReach(unopened, uncalled);
    EXPECT_THAT(unopened.lines(), testing::Contains(testing::HasSubstr("popup UIPanelPopupGameOver: no content")));
}

TEST_F(ReachChecks, ReportsAMarkThatNoLongerHolds) {
    check::CodeNames sources = check::ReadSources(GRAVELIGHT_SOURCES);
    sources.added["ArrowDispenser"] = "traps.cpp:7";
    sources.sites["ArrowDispenser"].emplace_back("traps.cpp:7", "");
    check::Findings findings;
    check::CheckReach(findings, sources);
    EXPECT_THAT(
        findings.lines(),
        testing::ElementsAre(
            "component ArrowDispenser is marked as never placed, yet it is met (traps.cpp:7): take the mark off"));
}
