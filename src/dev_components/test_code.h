#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/engine.h"

class DamageMeshText;
class MissileSpawner;
class SoulSword;

/// Lets a try-out scene run without the title, and launches a soul sword on the key 0.
class TestCode : public Component {
public:
    static void Describe(Schema<TestCode>& schema);

    void OnClickDown() {}
    /// A byte count as text, with `pi` decimals.
    static std::string getSize(int64_t pDrvSize, int pi);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Numbers to watch and set by hand in a try-out scene; the code reads none of them.
    float Hp = 0.0f;
    float curDefence = 0.0f;
    float fixDefence = 0.0f;
    float m_start = 10.0f;
    float m_end = -10.0f;
    float speed = 0.0f;
    Ref<SceneObject> cube;
    Ref<DamageMeshText> damageMesah;
    std::vector<Ref<Transform>> targets;
    Ref<SoulSword> soulSword;
    Ref<MissileSpawner> m_missileSpawner;
    std::chrono::system_clock::time_point expiringTime;
};
