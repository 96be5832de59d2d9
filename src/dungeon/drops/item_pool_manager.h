#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "foundation/base/scene_singleton.h"
#include "foundation/common/enums.h"

/// Hands out what the monsters leave behind, and takes it back when it is switched off.
class ItemPoolManager : public SceneSingleton<ItemPoolManager> {
public:
    struct Fx_Item {
        static void Describe(Schema<Fx_Item>& schema);

        std::string Name;
        ItemType eItemName = ItemType::Max;
        AssetReference<> source;
    };

    static void Describe(Schema<ItemPoolManager>& schema);

    /// An item drop also rolls its reward. Throws for a type that is not listed.
    Ref<SceneObject> GetActiveItem(ItemType effectType, const Vector3& pos);
    /// The same without the roll.
    Ref<SceneObject> GetActiveOneEffect(ItemType effectType, const Vector3& pos);
    /// Switches the drop off and queues it as idle, once.
    void AddEffect(ItemType effectType, Ref<SceneObject> drop);
    /// `AddEffect` for a drop's `OnDisable`, when the pool may be gone.
    static void GiveBack(ItemType effectType, Ref<SceneObject> drop);
    /// Lists every type with the template of its name.
    void Refresh();

private:
    void Awake() override;

    Ref<SceneObject> Copy(Ref<SceneObject> original);

    int CreateCount = 2;
    std::vector<Fx_Item> listItem;
    std::map<ItemType, std::deque<Ref<SceneObject>>> m_dicActiveItem;  // idle drops, oldest first
    std::map<ItemType, Ref<SceneObject>> m_dicItem;                    // what further ones are cloned from
};
