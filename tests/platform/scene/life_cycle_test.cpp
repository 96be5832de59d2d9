/*
 * Tests here drive a scene frame by frame with Step and compare what Probe components wrote into
 * their shared journal with the calls expected. A journal line is the object's name, a dot and the
 * handler or note. Probe::Take empties the journal, so a Take in the middle of a test throws away
 * the lines of the setup, while scripts registered with Probe::On act inside one chosen call. The
 * first half covers handlers, destruction, unloading and transforms; the second covers routines,
 * which wait, await one another and end with their object.
 */
#include "platform/scene/probe.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LifeCycle = GameTest;

// The parts are registered in another order than the one expected, so the list shows the frame's
// own order and not that of registration: the end-of-frame routine is started first and writes
// after the drawing.
TEST_F(LifeCycle, AFrameRunsItsPartsInOrder) {
    const Ref<Probe> a = Probe::Make("a");
    a->notesUpdates = true;
    a->StartRoutine(a->NoteAfter(Wait::EndOfFrame(), "endOfFrame"));
    a->StartRoutine(a->NoteAfter(Wait::Seconds(0), "routine"));
    tween::DelayedCall(0, Bind(a, [a] { a->Note("tween"); }));
    frame_loop::Post([a] { a->Note("posted"); });
    // Destroy takes effect at the end of the frame: Update, the routines and the tween still run
    // on the object, and OnDisable and OnDestroy come after the end-of-frame note.
    Destroy(a->object());
    frame_loop::Step([a] { a->Note("draw"); });
    EXPECT_THAT(Probe::Take(),
                ElementsAre("a.Awake", "a.OnEnable", "a.posted", "a.Start", "a.Update", "a.routine", "a.tween",
                            "a.LateUpdate", "a.draw", "a.endOfFrame", "a.OnDisable", "a.OnDestroy"));
    // A Ref tests false once its object is destroyed, although nobody has reset the variable.
    EXPECT_FALSE(a);
}

// Awake and OnEnable run inside Make. The object goes off before its first frame, so the first
// Step writes nothing and Start waits for the second. Switching the component off and on
// afterwards repeats OnDisable and OnEnable, but not Start.
TEST_F(LifeCycle, StartWaitsUntilTheComponentStaysOn) {
    const Ref<Probe> a = Probe::Make("a");
    a->object()->SetActive(false);
    Step();
    a->object()->SetActive(true);
    Step();
    a->enabled(false);
    a->enabled(true);
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                           "a.OnDisable", "a.OnEnable"));
}

// Whatever a handler does to whichever object, each component's calls stay paired and nothing dead is touched.
TEST_F(LifeCycle, HandlersMayDoAnythingToAnyObject) {
    using Deed = void (*)(Ref<SceneObject>);
    const Deed deeds[] = {
        [](Ref<SceneObject> o) { DestroyImmediate(o); },
        [](Ref<SceneObject> o) { Destroy(o); },
        [](Ref<SceneObject> o) { DestroyImmediate(o->GetComponent<Probe>()); },
        [](Ref<SceneObject> o) { o->SetActive(!o->activeSelf()); },
        [](Ref<SceneObject> o) {
            o->SetActive(false);
            // Switching off runs handlers, and these may destroy the object, so the Ref is tested
            // again before its second use.
            if (o) o->SetActive(true);
        },
        [](Ref<SceneObject> o) { o->transform()->SetParent(nullptr); },
        [](Ref<SceneObject> o) { Probe::Make("new", o->transform()); },
    };
    // Eight handlers, seven deeds and three victims make 168 rounds, and each round builds a tree
    // of its own.
    for (const char* handler : {"Awake", "OnEnable", "Start", "Update", "routine", "tween", "OnDisable", "OnDestroy"}) {
        for (const Deed& deed : deeds) {
            for (const int victim : {0, 1, 2}) {
                const Ref<SceneObject> top = scene::Create("top");
                // The tree is built switched off so that the actor's script is registered before
                // its Awake. On an active object Awake runs inside Make, too early for a script
                // that needs the finished probe as its target.
                top->SetActive(false);
                // The index is the victim's number: 0 is the parent, 1 the actor itself, 2 its
                // sibling.
                const Ref<Probe> probes[] = {top->AddComponent<Probe>(), Probe::Make("actor", top->transform()),
                                             Probe::Make("sibling", top->transform())};
                const Ref<Probe> actor = probes[1];
                actor->notesUpdates = true;
                // The target is held as a Ref, so it tests false if the object has died before the
                // script runs. The deed is captured by reference, which holds because the array
                // outlives the round.
                Probe::On(fmt::format("actor.{}", handler), [&deed, target = probes[victim]->object()](Probe&) {
                    if (target) deed(target);
                });
                top->SetActive(true);
                // A deed in Awake or OnEnable has already run by now and may have destroyed the
                // actor.
                if (actor) actor->StartRoutine(actor->NoteAfter(Wait::NextFrame(), "routine"));
                tween::DelayedCall(0, Bind(actor, [actor] { actor->Note("tween"); }));
                Step(2);
                DestroyImmediate(top);
                // Objects that a deed moved to the root, or created below a moved one, outlive
                // top. They are destroyed one by one until the root has no child left; otherwise
                // their OnEnable and Awake would lack a partner in the count.
                while (const Ref<Transform> left = scene::Active().root->transform()->childCount()
                                                       ? scene::Active().root->transform()->GetChild(0)
                                                       : nullptr) {
                    DestroyImmediate(left->object());
                }
                // A script whose line never came, such as Start on an actor destroyed before its
                // first frame, would otherwise fire in the next round.
                Global<Probe::Journal>().scripts.clear();

                std::map<std::string, int> count;
                for (const std::string& line : Probe::Take()) ++count[line];
                for (const std::string name : {"top", "actor", "sibling", "new"}) {
                    SCOPED_TRACE(fmt::format("{}: deed {} on object {} in {}", name, &deed - deeds, victim, handler));
                    // Asking the map for a missing line gives 0, so names that did not occur in a
                    // round, such as "new" under most deeds, compare as 0 and 0.
                    EXPECT_EQ(count[name + ".OnEnable"], count[name + ".OnDisable"]);
                    EXPECT_EQ(count[name + ".Awake"], count[name + ".OnDestroy"]);
                    EXPECT_LE(count[name + ".Start"], 1);
                }
            }
        }
    }
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsHandlerAndNamesTheObject) {
    // Using an empty Ref throws inside Start. The error is expected to carry the object's path and
    // component type, and the other probe must still get its Start in the same frame.
    Probe::On("child.Start", [](Probe&) { Ref<Probe>()->Note("never"); });
    Probe::Make("child", scene::Create("parent")->transform());
    Probe::Make("other");
    Step();
    ExpectError("parent/child (Probe): an empty Ref<Probe> was used");
    EXPECT_THAT(Probe::Take(), testing::Contains("other.Start"));
}

TEST_F(LifeCycle, AnUnloadDisablesAllBeforeItDestroysAnyAndTakesWhatHandlersCreate) {
    AddContent("scenes/Empty.yaml", "children: []");
    const Ref<Probe> a = Probe::Make("a");
    Probe::Make("b");
    const Ref<Probe> kept = Probe::Make("kept");
    scene::KeepAcrossLoads(kept->object());
    Step();
    Ref<SceneObject> created;
    // By now a has had its OnDisable, yet it is still alive and can be found, because destruction
    // begins only after b has been disabled too. The object created here belongs to the scene
    // being unloaded and must go with it.
    Probe::On("b.OnDisable", [&](Probe&) {
        EXPECT_TRUE(a);
        EXPECT_EQ(scene::Find("a"), a->object());
        created = scene::Create("created");
    });
    // Both routines wait 0.1 seconds, and the load below is still under way when the scene
    // changes. After a whole second only the note of the kept probe may have arrived; "a.late" or
    // "a.loaded" would mean that work outlived its owner.
    a->StartRoutine(a->NoteAfter(Wait::Seconds(0.1f), "late"));
    kept->StartRoutine(kept->NoteAfter(Wait::Seconds(0.1f), "late"));
    AddContent("templates/thing.yaml", "{}");
    content::LoadAsync<SceneObject>("thing").OnCompleted(Bind(a, [a](const auto&) { a->Note("loaded"); }));
    const auto clone = content::InstantiateAsync("thing");
    Probe::Take();

    LoadScene("Empty");
    StepSeconds(1);
    EXPECT_THAT(Probe::Take(), ElementsAre("a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy", "kept.late"));
    // Assigned but false means that the object was created and then destroyed, not that the script
    // failed to run.
    EXPECT_TRUE(created.assigned() && !created);
    EXPECT_EQ(clone.status(), OperationStatus::Failed);
    EXPECT_EQ(scene::Active().name(), "Empty");
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPlacementAndRefusesACircle) {
    const Ref<Transform> parent = Build("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}")->transform();
    const Ref<Transform> child = Build("{position: [5, 2, 3]}")->transform();
    child->SetParent(parent);
    // The child lies 4 units along the world's X from the parent. A turn of 90 degrees brings the
    // parent's Z onto that axis, and its scale of 2 halves the distance, so the local position is
    // 2 along Z.
    EXPECT_VECTOR_NEAR(child->localPosition(), Vector3(0, 0, 2), 1e-5);
    parent->position({0, 0, 0});
    EXPECT_VECTOR_NEAR(child->position(), Vector3(4, 0, 0), 1e-5);
    EXPECT_VECTOR_NEAR(child->worldScale(), math::kOne, 1e-5);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(LifeCycle, RectanglesFollowTheirParents) {
    const Ref<SceneObject> panel = Build(R"(
rect: {anchor: top-left, position: [100, -20], size: [400, 200]}
children: [{name: Fill, rect: {margins: [10, 20, 30, 40]}}])");
    const Ref<RectTransform> fill = panel->transform()->Find("Fill")->rectTransform();
    // The panel spans 100 to 500 across and 1700 to 1900 upwards, its top edge being 20 below a
    // screen height of 1920. Margins count left, bottom, right, top: 100 + 10, 1700 + 20, 500 - 30
    // and 1900 - 40.
    EXPECT_EQ(fill->screenRect(), (Rect{{110, 1720}, {470, 1860}}));
    panel->rectTransform()->sizeDelta({500, 200});
    panel->transform()->position({0, 200, 0});
    EXPECT_EQ(fill->screenRect(), (Rect{{10, 20}, {470, 160}}));
    // Setting the world position moves the top left corner to a height of 200, and the anchor at
    // the top edge sees that as 200 - 1920 = -1720.
    EXPECT_EQ(panel->rectTransform()->anchoredPosition(), Vector2(0, -1720));
}

using Routines = GameTest;

// The throw comes after a wait, so it happens while a frame resumes the routine and not inside
// StartRoutine.
Routine Fail() {
    co_await Wait::NextFrame();
    throw std::runtime_error("broken");
}

// The parameters are taken by value because the coroutine keeps its own copies; references could
// dangle after the first wait.
Routine Chain(Ref<Probe> probe, Routine inner) {
    probe->Note("before");
    co_await inner;
    probe->Note("after");
    co_await Wait::NextFrame();
    probe->Note("last");
}

TEST_F(Routines, WaitsCountGameTimeOrRealTime) {
    const Ref<Probe> a = Probe::Make("a");
    Step();
    Probe::Take();
    Clock::timeScale(0.5f);
    a->StartRoutine(a->NoteAfter(Wait::Seconds(0.5f), "game"));
    a->StartRoutine(a->NoteAfter(Wait::RealSeconds(0.5f), "real"));
    // Thirty frames make half a second, so the real wait ends on frame 30. At half speed the game
    // wait needs a full second and ends on frame 60. Checking after 29 frames catches a wait that
    // ends one frame early.
    for (const char* due : {"a.real", "a.game"}) {
        Step(29);
        EXPECT_THAT(Probe::Take(), IsEmpty());
        Step();
        EXPECT_THAT(Probe::Take(), ElementsAre(due));
    }
}

TEST_F(Routines, OneAwaitsAnotherAndStopsWithIt) {
    const Ref<Probe> a = Probe::Make("a");
    Step();
    Probe::Take();
    // StartRoutine runs at once up to the first wait, so all three chains have noted "before" even
    // though one is stopped before the next frame. That stop also ends the inner routine it
    // awaits, and the exception in Fail ends the chain awaiting it, which leaves one "inner" and
    // one "after".
    const RoutineHandle whole = a->StartRoutine(Chain(a, a->NoteAfter(Wait::NextFrame(), "inner")));
    a->StartRoutine(Chain(a, a->NoteAfter(Wait::NextFrame(), "stopped")), "ByName");
    a->StartRoutine(Chain(a, Fail()));
    a->StopRoutine("ByName");
    Step();
    EXPECT_THAT(Probe::Take(), ElementsAre("a.before", "a.before", "a.before", "a.inner", "a.after"));
    ExpectError("a (Probe): broken");
    // The first chain still has its last wait ahead of it; the handle turns false when the routine
    // has ended.
    EXPECT_TRUE(whole);
    Step();
    EXPECT_FALSE(whole);
}

TEST_F(Routines, OneThatSwitchesItsOwnObjectOffAndOnRunsOnlyToItsNextWait) {
    const Ref<Probe> a = Probe::Make("a");
    // The script runs inside the routine itself. Switching off stops that routine and refuses new
    // ones, and switching on again revives nothing. The code goes on to its next wait and is not
    // resumed, so "a.last" never follows.
    Probe::On("a.after", [](Probe& self) {
        self.object()->SetActive(false);
        EXPECT_FALSE(self.StartRoutine(self.NoteAfter(Wait::NextFrame(), "refused")));
        self.object()->SetActive(true);
    });
    a->StartRoutine(Chain(a, a->NoteAfter(Wait::NextFrame(), "inner")));
    Step(3);
    EXPECT_EQ(Probe::Take().back(), "a.OnEnable");
}

}  // namespace
