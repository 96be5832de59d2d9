/*
 * Ties an adapter to a generator's post-processing while it is enabled, clearing its last result
 * before each run.
 */
#include "platform/levelgen/level_adapter.h"

void LevelAdapter::OnEnable() {
    m_generator = GetComponent<LevelGenerator>();
    if (!m_generator) m_generator = scene::FindComponent<LevelGenerator>();
    if (!m_generator) return;
    m_generator->postProcess.Subscribe(Bind(this, [this](LevelGenerator& generator) {
        // Leaving before Clear keeps the last run's result.
        if (generator.isAnalysing && !RunDuringAnalysis()) return;
        Clear();
        Run(generator);
    }));
}

void LevelAdapter::OnDisable() {
    if (m_generator) m_generator->postProcess.Unsubscribe(this);
}
