#pragma once

#include "platform/levelgen/level_flow.h"

enum class GenerationStatus { NotStarted, Planning, Building, PostProcessing, Complete, Failed };

/// What a generator has built.
struct Level {
    Ref<SceneObject> root;
    std::vector<Ref<LevelPiece>> mainPath;  // from the start to the end
    std::vector<Ref<LevelPiece>> branchPieces;
};

/// Builds a level below its own object, with the origin of the first piece at that object's.
class LevelGenerator final : public SystemComponent {
public:
    static void Describe(Schema<LevelGenerator>& schema);

    const Asset<LevelFlow>& flow() const { return m_flow; }
    void flow(Asset<LevelFlow> value) { m_flow = std::move(value); }

    /// Replaces the level. The pieces are built and post-processed in this call; `Complete` follows in the next frame,
    /// when all of them have started. A flow that cannot be laid out is logged, and ends in `Failed`.
    void Generate();
    void Clear();

    GenerationStatus status() const { return m_status; }
    const Level& level() const { return m_level; }

    Event<LevelGenerator&, GenerationStatus> statusChanged;
    /// Raised with every piece in place and awake, but not yet started.
    Event<LevelGenerator&> postProcess;
    /// Set by tools that make levels only to look at them. Most adapters then stand aside.
    bool isAnalysing = false;

private:
    void Start() override;

    void Build();
    Routine CompleteOnceStarted();
    void Report(GenerationStatus status);

    Asset<LevelFlow> m_flow;
    bool m_generateOnStart = false;
    GenerationStatus m_status = GenerationStatus::NotStarted;
    Level m_level;
};

namespace levelgen {
void Install(ComponentRegistry& registry);
}
