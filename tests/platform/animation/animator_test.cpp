/*
 * Plays small state machines and clips on figures built from YAML and checks the poses, the events
 * and the state they end in. Parameters set on the Animator choose the state, a step advances the
 * clip, and the clip's events reach the Listener on the same object as Note commands. The last
 * test leaves clips aside and lets two solvers bring the hands of two figures together.
 */
#include "platform/animation/animator.h"

#include "platform/animation/clip_player.h"
#include "platform/animation/limb_solver.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Records the events that a clip sends. The note is stored before reaction runs, so it is kept
// even when the reaction changes the state.
class Listener : public Component {
public:
    static void Describe(Schema<Listener>& schema) { schema.Command("Note", &Listener::Note); }

    void Note(std::string what) {
        notes.push_back(what);
        if (reaction) reaction();
    }

    std::vector<std::string> notes;
    std::function<void()> reaction;
};

class Animation : public GameTest {
protected:
    Animation() {
        // Listener must be registered before Build, which looks components up by the names in the
        // YAML.
        Register<Listener>();
        puppet = Build(R"(
rotation: [0, 90, 0]
components: {Listener: , Animator: {machine: test/puppet, applyRootMotion: true}}
children: [{name: Root, children: [{name: Arm, position: [1, 0, 0]}]}])");
        animator = puppet->GetComponent<Animator>();
        listener = puppet->GetComponent<Listener>();
    }

    Vector3 arm() const { return puppet->transform()->Find("Root/Arm")->localPosition(); }

    Ref<SceneObject> puppet;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(Animation, BlendsByAFloatOnTopOfTheRestPose) {
    animator->SetFloat("height", 1.5f);
    Step();
    // The rest pose has the arm at (1, 0, 0). The blend adds 2.5 to y and must leave the x of 1
    // alone.
    EXPECT_VECTOR_NEAR(arm(), Vector3(1, 2.5f, 0), 1e-4);
    EXPECT_TRUE(animator->currentState().Is("Idle") && animator->currentState().Is("Base Layer.Idle"));
}

TEST_F(Animation, EveryEventFiresOnceAPassHoweverFarAFrameSteps) {
    animator->SetBool("moving", true);
    animator->SetFloat("pace", 66);  // 2.2 passes a frame
    Step();
    // Two full passes give left and right twice, and the remaining 0.2 of a pass reaches only the
    // next left.
    EXPECT_THAT(listener->notes, ElementsAre("left", "right", "left", "right", "left"));
    // The 2.2 passes move the figure by 4.4, so one pass covers 2 units. The figure is turned by
    // 90 degrees about Y, so motion along its own Z comes out along world X, and Root itself stays
    // in place.
    EXPECT_VECTOR_NEAR(puppet->transform()->position(), Vector3(4.4f, 0, 0), 1e-3);
    EXPECT_VECTOR_NEAR(puppet->transform()->Find("Root")->localPosition(), math::kZero, 1e-5);

    Clock::timeScale(0);
    Step(5);
    EXPECT_EQ(listener->notes.size(), 5u);
}

TEST_F(Animation, AStateThatPlaysOnceKeepsItsClipToTheEnd) {
    animator->SetInteger("combo", 2);
    Step();
    // The parameter is taken back after one frame, yet the heavy blow plays through to its end
    // event before Idle returns.
    animator->SetInteger("combo", 0);
    StepSeconds(2);
    EXPECT_THAT(listener->notes, ElementsAre("hit", "heavy", "end"));
    EXPECT_TRUE(animator->currentState().Is("Idle"));
}

TEST_F(Animation, AnEventMayLeaveItsStateOrDestroyItsFigure) {
    // At 60 frames a second and this speed, one step covers 10 s of clip. Later events of Swing
    // would thus fall into the same frame as the hit, and they must not fire once the reaction has
    // left the state.
    animator->speed(600);
    animator->Play("Swing");
    listener->reaction = [this] { animator->Play("Die"); };
    Step(3);
    EXPECT_THAT(listener->notes, ElementsAre("hit"));

    animator->Play("Swing");
    listener->reaction = [this] { DestroyImmediate(puppet); };
    Step(3);
    EXPECT_FALSE(puppet);
}

TEST_F(Animation, AFinalStateHoldsUntilTheFigureIsUsedAgain) {
    animator->SetTrigger("die");
    Step();
    // The trigger is used up by the transition it caused, so it reads false one step later.
    EXPECT_FALSE(animator->GetBool("die"));
    animator->SetInteger("combo", 9);
    StepSeconds(2);
    EXPECT_TRUE(animator->currentState().Is("Die"));

    // Switching the object off and on is the way out of a final state: the machine starts over in
    // Idle.
    puppet->SetActive(false);
    puppet->SetActive(true);
    Step();
    EXPECT_TRUE(animator->currentState().Is("Idle"));
}

TEST_F(Animation, MistakesAreNamed) {
    EXPECT_THAT(ErrorOf([&] { animator->SetBool("flying", true); }),
                HasSubstr("test/puppet has no parameter 'flying'"));
    EXPECT_THAT(
        ErrorOf([&] { Build("components: {Animator: {machine: test/puppet}}")->GetComponent<Animator>()->Validate(); }),
        HasSubstr("animators/test/puppet.yaml:12: nothing on 'test' has the command 'Note'"));
    const std::pair<std::string, const char*> cases[] = {
        {"{clip: test/low, next: Gone}", "there is no state 'Gone'"},
        {"{clip: test/low, next: {A: wet}}", "there is no parameter 'wet'"},
        {"{clip: test/low, events: {3: Note}}", "the clip lasts only 1 s"},
        {"test/gone", "there is no clips/test/gone"},
    };
    for (const auto& each : cases) {
        // The index makes a new address for each case, so no case can be served a machine loaded
        // earlier.
        const std::string address = fmt::format("bad{}", &each - cases);
        AddContent("animators/" + address + ".yaml", "states:\n  A: " + each.first);
        EXPECT_THAT(ErrorOf([&] { content::Load<StateMachine>(address); }),
                    HasSubstr(fmt::format(".yaml:2: {}", each.second)));
    }
}

TEST_F(Animation, APlainClipPlaysByNameAndHoldsItsEnd) {
    const Ref<SceneObject> lid = Build(R"(
components:
  Listener:
  ClipPlayer: {clips: {open: {clip: test/high, speed: 2, events: {end: Note done}}}, realTime: true}
children: [{name: Arm}])");
    // Game time stands still here, so the clip can only advance because of realTime.
    Clock::timeScale(0);
    lid->GetComponent<ClipPlayer>()->Play("open");
    StepSeconds(2);
    EXPECT_THAT(lid->GetComponent<Listener>()->notes, ElementsAre("done"));
    EXPECT_FALSE(lid->GetComponent<ClipPlayer>()->isPlaying());
    EXPECT_VECTOR_NEAR(lid->transform()->Find("Arm")->position(), Vector3(0, 3, 0), 1e-4);
}

TEST_F(Animation, TwoHandsMeetAndPartAgain) {
    AddContent("templates/figure.yaml", R"(
children:
  - name: Chest
    position: [0, 1, 0]
    children:
      - name: Upper
        position: [0, 0.5, 0]
        children: [{name: Lower, position: [0, -0.3, 0], children: [{name: Hand, position: [0, -0.3, 0]}]}])");
    const Ref<Transform> pair = Build(R"(
children:
  - {name: A, extends: figure, components: {LimbSolver: {hand: ./**/Hand, target: /B/**/Hand}}}
  - name: B
    extends: figure
    position: [1.3, 0, 0]
    components: {BodySolver: {hand: ./**/Hand, spine: ./Chest, target: /A/**/Hand}})")
                                    ->transform();
    // The shoulders are 1.3 apart and each arm reaches 0.3 + 0.3 = 0.6, so stretched arms cover
    // only 1.2. The hands can meet only if BodySolver also bends the spine of B.
    StepSeconds(1);
    EXPECT_VECTOR_NEAR(pair->Find("A/**/Hand")->position(), pair->Find("B/**/Hand")->position(), 0.06);

    // One solver is released by its weight and the other by disabling it. Both hands must fall
    // back to the rest height of 1 + 0.5 - 0.3 - 0.3 = 0.9.
    pair->Find("A")->GetComponent<LimbSolver>()->positionWeight(0);
    pair->Find("B")->GetComponent<BodySolver>()->enabled(false);
    StepSeconds(1);
    EXPECT_VECTOR_NEAR(pair->Find("A/**/Hand")->position(), Vector3(0, 0.9f, 0), 1e-4);
    EXPECT_VECTOR_NEAR(pair->Find("B/**/Hand")->position(), Vector3(1.3f, 0.9f, 0), 1e-4);
}

}  // namespace
