#pragma once

#include <queue>
#include <string>
#include <vector>

#include "foundation/base/scene_component.h"

class Monster;
class ParticleSystem;

/// Lightning that leaps from one monster to the next, to where each stood when it began.
class FxChainLightning : public SceneComponent {
public:
    static void Describe(Schema<FxChainLightning>& schema);

    /// Ignored without targets, and while a chain is running.
    void SetData(const Vector3& start, std::vector<Ref<Monster>> targets);

private:
    void Update() override;

    void NextPoint();

    Ref<ParticleSystem> m_partical;
    std::vector<Ref<Monster>> m_monster;
    size_t m_index = 0;
    std::string strLightning;
    bool isActive = false;
    std::queue<Vector3> m_queuePos;
    Vector3 m_vNextPos;
};
