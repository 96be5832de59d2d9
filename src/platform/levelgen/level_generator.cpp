/*
 * Builds a level from a flow and reports each stage through statusChanged. Generate removes the
 * old level, lets Build plan and place the pieces, runs the postProcess listeners and leaves a
 * routine to report completion a frame later. An exception on the way removes the half-built level
 * and ends in Failed.
 */
#include "platform/levelgen/level_generator.h"

#include "platform/levelgen/level_plan.h"

namespace {

Ref<LevelPiece> Place(const PlannedPiece& planned, Ref<Transform> parent) {
    const Ref<LevelPiece> piece = Instantiate(planned.original, {parent});
    // Plans are flat: their y is the world's z.
    piece->transform()->localPosition({planned.position.x, 0.0f, planned.position.y});
    if (planned.open.empty()) return piece;
    const std::vector<Ref<Doorway>> doorways = piece->doorways();
    // `open` must hold one entry for each doorway, in the order of doorways(). An empty one leaves
    // the doorways as the template has them.
    for (size_t i = 0; i < doorways.size(); ++i) doorways[i]->SetOpen(planned.open[i]);
    return piece;
}

}  // namespace

void LevelGenerator::Describe(Schema<LevelGenerator>& schema) {
    schema.Optional("flow", &LevelGenerator::m_flow);
    schema.Optional("generateOnStart", &LevelGenerator::m_generateOnStart);
    schema.Command("Generate", &LevelGenerator::Generate);
}

void LevelGenerator::Start() {
    if (m_generateOnStart) Generate();
}

void LevelGenerator::Generate() {
    Clear();
    try {
        Build();
        Report(GenerationStatus::PostProcessing);
        postProcess(*this);
    } catch (...) {
        LogCurrentException(this);
        Clear();
        return Report(GenerationStatus::Failed);
    }
    StartRoutine(CompleteOnceStarted());
}

void LevelGenerator::Clear() {
    // Stops a completion still pending from an earlier run, which would otherwise report the new
    // level as complete.
    StopAllRoutines();
    // The exchange empties `m_level` first, so nothing that runs during the destruction finds the
    // old pieces through level().
    DestroyImmediate(std::exchange(m_level, {}).root);
    m_status = GenerationStatus::NotStarted;
}

void LevelGenerator::Build() {
    if (!m_flow) throw std::logic_error("the level generator has no flow");
    Report(GenerationStatus::Planning);
    // A stream of its own, so that a change of scenery does not change the rest of the game.
    RandomStream random(Random().Next());
    const std::vector<PlannedPiece> plan = PlanLevel(*m_flow, random);

    Report(GenerationStatus::Building);
    // Nothing wakes until everything stands in its place.
    m_level.root = scene::Create("Level", transform());
    m_level.root->SetActive(false);
    const Ref<Transform> root = m_level.root->transform();
    // The plan's order carries over into `mainPath`.
    for (const PlannedPiece& planned : plan) {
        (planned.onMainPath ? m_level.mainPath : m_level.branchPieces).push_back(Place(planned, root));
    }
    const Ref<Transform> backdrop = scene::Create("Backdrop", root)->transform();
    // Draws from the stream after the layout is planned, so other backdrop tiles leave the layout
    // of the same seed unchanged. The tiles are not recorded in `m_level`, but go with its root
    // when it is destroyed.
    for (const PlannedPiece& planned : PlanBackdrop(*m_flow, plan, random)) Place(planned, backdrop);
    for (const std::string& address : m_flow->extras) Instantiate(content::LoadTemplate(address), {root});
    m_level.root->SetActive(true);
}

Routine LevelGenerator::CompleteOnceStarted() {
    co_await Wait::NextFrame();
    Report(GenerationStatus::Complete);
}

void LevelGenerator::Report(GenerationStatus status) {
    // Set before the event, so that a listener asking for status() gets the new one.
    m_status = status;
    statusChanged(*this, status);
}

void levelgen::Install(ComponentRegistry& registry) {
    registry.Add<Doorway, LevelPiece, LevelGenerator>();
}
