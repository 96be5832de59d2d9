#pragma once

#include "platform/levelgen/level_generator.h"

/// A step of a generator's post-processing, for as long as it is enabled. It serves the generator on its own object, or
/// else the scene's.
class LevelAdapter : public Component {
public:
    virtual bool RunDuringAnalysis() const { return m_runDuringAnalysis; }
    virtual void RunDuringAnalysis(bool value) { m_runDuringAnalysis = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Undoes what the last run did; called before each run.
    virtual void Clear() {}
    virtual void Run(LevelGenerator& generator) = 0;

private:
    Ref<LevelGenerator> m_generator;
    bool m_runDuringAnalysis = false;
};

/// The step that makes a level walkable.
class NavigationAdapter : public LevelAdapter {
public:
    virtual void Generate(const Level& level) = 0;

protected:
    void Run(LevelGenerator& generator) override { Generate(generator.level()); }
};
