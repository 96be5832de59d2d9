#pragma once

#include <array>
#include <vector>

#include "foundation/base/scene_component.h"
#include "foundation/common/enums.h"

/// A drop that pays when the fighter touches it. Coins and items fly to him after a moment.
class AutoDestructItem : public SceneComponent {
public:
    static void Describe(Schema<AutoDestructItem>& schema);

private:
    void OnEnable() override { curStartTime = Clock::time(); }
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    ItemType itemType = ItemType::Item_Coin;
    float curStartTime = 0.0f;
};

/// The material that an item drop is worth as soon as it falls.
class AutoItemReward : public SceneComponent {
public:
    static void Describe(Schema<AutoItemReward>& schema);

    void SetReward();

private:
    void OnDisable() override;

    ItemType itemType = ItemType::Item_Item;
};

/// Grants a piece of equipment or a companion buff, and shows it for a while.
class ObjectWeapon : public SceneComponent {
public:
    static void Describe(Schema<ObjectWeapon>& schema);

    void CreateItem();

private:
    enum Model { kWeapon, kArmor, kBoots, kGloves, kBuff, kModelCount };

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Present();
    void Show(Model model, eEQUIPGRADE grade);

    std::array<Ref<SceneObject>, kModelCount> objWeapons;
    std::vector<Ref<SceneObject>> objGrade;  // from NORMAL on
    bool IsStart = false;
    float m_fDelyTime = 0.0f;  // game time at which it hides
};
