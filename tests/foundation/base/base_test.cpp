/*
 * Covers the shared base: singletons tied to a scene, the object pool, the light routines and the
 * asset manager. Small helper types keep a count or a journal of the calls made on them, and the
 * tests compare these with the exact order expected. Components named in scene text are registered
 * before that scene is loaded.
 */
#include "foundation/base/asset_manager.h"
#include "foundation/base/object_pool.h"
#include "foundation/base/routine_manager.h"
#include "foundation/base/scene_component.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using Velmora::Patterns::IManagedObject;
using Velmora::Patterns::ObjectPool;
using Foundation = GameTest;

class Keeper : public SceneSingleton<Keeper> {
public:
    int awakenings = 0;

private:
    void OnAwake() override { ++awakenings; }
};

class EarlyAsker : public Component {
    // Asks during its own Awake, when the Keepers listed after it in the scene may not have had
    // theirs.
    void Awake() override { Keeper::Instance(); }
};

TEST_F(Foundation, TheFirstManagerWinsAndTheNextSceneHasItsOwn) {
    Register<Keeper, EarlyAsker>();
    AddContent("scenes/Kept.yaml", R"(
children:
  - {name: Asker, components: {EarlyAsker: }}
  - {name: First, components: {Keeper: }}
  - {name: Second, components: {Keeper: }})");
    // Must come before the call to Instance, which makes a Keeper when there is none.
    EXPECT_FALSE(Keeper::Instance_noneCreate());
    EXPECT_EQ(Keeper::Instance()->name(), "Keeper");
    EXPECT_EQ(Keeper::Instance()->awakenings, 1);

    LoadScene("Kept");
    // The Keeper made above went with its scene. The early question has to find the scene's own
    // rather than make another.
    EXPECT_EQ(Keeper::Instance()->name(), "First");
    // Being found early and then waking in its turn must not run OnAwake twice.
    EXPECT_EQ(Keeper::Instance()->awakenings, 1);
    EXPECT_FALSE(scene::Find("Second"));

    EXPECT_EQ(Singleton<int>::Instance_noneCreate(), nullptr);
    // Instance makes the value and returns a reference to it, so it can be assigned to.
    Singleton<int>::Instance() = 3;
    EXPECT_EQ(*Singleton<int>::Instance_noneCreate(), 3);
}

class Pooled : public SceneComponent, public IManagedObject {
public:
    void PreInit() override { calls += "made "; }
    void Release() override { calls += "back "; }
    std::string calls;
};

TEST_F(Foundation, APoolGrowsByOneAndHandsOutInTheSameOrderAgain) {
    ObjectPool<Pooled> pool(scene::Create("Coin")->AddComponent<Pooled>(), scene::Create("Pool")->transform(), 2, 0,
                            false);
    // A braced list is evaluated from left to right, so the order of the pops is certain.
    const auto popThree = [&] { return std::vector{pool.Pop(true), pool.Pop(true), pool.Pop(true)}; };
    const std::vector<Ref<Pooled>> first = popThree();
    // The pool starts with two, and the one made last comes out first; the third pop makes Coin2.
    EXPECT_EQ(first[0]->name() + first[1]->name() + first[2]->name(), "Coin1Coin0Coin2");
    pool.PushAll(false);
    EXPECT_FALSE(first[0]->_activeSelf());
    EXPECT_EQ(popThree(), first);

    // Gives the same item back twice. The pops below hand it out once, so the duplicate was not
    // stored; otherwise two users would share one object.
    pool.Push(std::vector{first[0], first[0]}, false);
    EXPECT_EQ(first[0]->calls, "made back back ");
    EXPECT_EQ(pool.Pop(true), first[0]);
    EXPECT_NE(pool.Pop(true), first[0]);
}

// Writes its letter once per step with a wait between: for steps = 2 it writes, waits, writes and
// ends.
Routine Count(std::string* journal, char letter, int steps, Routine recruit = {}) {
    // Started from inside a running routine, so the list grows while it is being stepped. An empty
    // recruit reports ready and is skipped.
    if (!recruit.await_ready()) RoutineManager::StartUpdateRoutine(std::move(recruit));
    // The 100 s are not waited for. The test runs five steps and still expects the second letters.
    for (*journal += letter; --steps > 0; *journal += letter) co_await Wait::Seconds(100);
}

TEST_F(Foundation, LightRoutinesStepOnceAPassWhateverTheyWaitFor) {
    std::string journal;
    RoutineManager::StartEndOfFrameRoutine(Count(&journal, 'e', 2));
    RoutineManager::StartUpdateRoutine(Count(&journal, 'a', 1));
    RoutineManager::StartUpdateRoutine(Count(&journal, 'b', 2, Count(&journal, 'c', 2)));
    RoutineManager::StartFixedUpdateRoutine(Count(&journal, 'f', 1));
    RoutineManager::StarWaitForRoutine(Count(&journal, 'w', 1));
    Step(5);
    // The recruit c runs in the same pass as b, right after it. The second pass gives b, c and e,
    // and w does not appear at all.
    EXPECT_EQ(journal, "abcefbce");
}

TEST_F(Foundation, TheAssetManagerOutlivesScenesAndYieldsNothingForAFailure) {
    AddContent("templates/crate.yaml", "position: [9, 9, 9]");
    AddContent("scenes/Yard.yaml", "children: [{name: Copy, components: {AssetManager: }}]");
    const Ref<AssetManager> manager = AssetManager::Instance();
    const auto yard = manager->LoadScene("Yard", LoadMode::Single);
    const auto nowhere = manager->LoadScene("Nowhere", LoadMode::Additive);
    std::vector<bool> arrivals;
    for (const char* address : {"crate", "nowhere"}) {
        // The callback writes to a local vector, which therefore has to outlive the step that
        // delivers the assets.
        manager->Load<SceneObject>(
            address, Unowned([&](Ref<SceneObject> asset) { arrivals.push_back(static_cast<bool>(asset)); }));
    }
    Step();
    // The missing first letter lets the text match both the scene Nowhere and the asset nowhere.
    ExpectError("owhere: there is no such file");
    EXPECT_THAT(arrivals, ElementsAre(true, false));
    EXPECT_TRUE(yard.result() && !nowhere.result());
    // Yard brings an AssetManager of its own, which must give way to the one that is already
    // there.
    EXPECT_THAT(scene::FindComponents<AssetManager>(), ElementsAre(manager));

    const auto awaiter = IAsyncOperationExtensions::GetAwaiter(manager->InstantiateObject("crate"));
    awaiter.OnCompleted(Unowned([&] { arrivals.clear(); }));
    Step();
    // The vector held two entries, so finding it empty proves that the callback ran.
    EXPECT_TRUE(awaiter.IsCompleted() && arrivals.empty());
    // The template's position of 9, 9, 9 is not kept by the copy.
    EXPECT_EQ(awaiter.GetResult()->transform()->position(), math::kZero);
}

}  // namespace
