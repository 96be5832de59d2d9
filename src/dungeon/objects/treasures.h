#pragma once

#include "dungeon/objects/object_trigger.h"

class BoxCollider;
class ClipPlayer;

/// Pays a material, an item or one of the companion's buffs, once, and vanishes.
class ObjectChest : public ObjectTrigger {
public:
    static void Describe(Schema<ObjectChest>& schema);

    void ActiveEvent() override;

private:
    void Start() override;
    std::string_view DeedKey() const override { return "UI_USE_OPEN"; }

    void Open();
    void WithdrawOffer();

    Ref<ClipPlayer> m_ani;
    Ref<BoxCollider> m_Box;
    bool m_taken = false;
};

/// The same reward picked up at once, without counting as a chest.
class TreasureTrigger : public Component {
public:
    static void Describe(Schema<TreasureTrigger>& schema);

    void RewardItem();

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Ref<BoxCollider> boxCol;
};

/// A vein that yields iron, or now and then mithril, to the pickaxe.
class ObjectOre : public ObjectTrigger {
public:
    void ActiveEvent() override;

private:
    std::string_view DeedKey() const override { return "UI_USE_MINE"; }
    void Mine();

    bool m_taken = false;
};
