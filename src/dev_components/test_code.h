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

    Ref<SceneObject> cube;
    Ref<DamageMeshText> damageMesah;
    std::vector<Ref<Transform>> targets;
    Ref<SoulSword> soulSword;
    Ref<MissileSpawner> m_missileSpawner;
    std::chrono::system_clock::time_point expiringTime;
};
