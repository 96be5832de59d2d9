/*
 * Times whole frames of a scene full of small object trees, some of whose objects also run endless
 * routines and tweens.
 */
#include "support.h"

namespace {

constexpr int kObjects = 5000;
constexpr int kRoutines = 500;
constexpr int kTweens = 200;
constexpr int kTreeSize = 10;

class Ticker : public Component {
public:
    Routine Blink(float seconds) {
        for (;;) co_await Wait::Seconds(seconds);
    }

private:
    void Update() override { m_age += Clock::deltaTime(); }

    float m_age = 0.0f;
};

/// Every object has a component that updates.
void CrowdedFrame(benchmark::State& state) {
    const BenchmarkGame game;
    Ref<Transform> top;
    for (int i = 0; i < kObjects; ++i) {
        // Objects 0, 10, 20 and so on are tops, and the nine after each are its children.
        const Ref<SceneObject> object = scene::Create("Object", i % kTreeSize == 0 ? nullptr : top);
        if (i % kTreeSize == 0) top = object->transform();
        const Ref<Ticker> ticker = object->AddComponent<Ticker>();
        // Every tenth object gets a routine. Random intervals spread the wake-ups over the frames.
        if (i % (kObjects / kRoutines) == 0) ticker->StartRoutine(ticker->Blink(Random().Range(0.5f, 3.0f)));
        // Every 25th object moves, in endless loops, so the load does not fall during the run.
        if (i % (kObjects / kTweens) == 0)
            tween::LocalMoveY(object->transform(), 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    game.MeasureFrames(state);
}
BENCHMARK(CrowdedFrame)->Name("frame/5000 objects, 500 routines, 200 tweens");

}  // namespace
