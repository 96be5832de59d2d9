/*
 * Keeps finished drops for reuse, so that a falling item seldom costs a new clone. Awake fills one
 * idle queue per listed type, and a request takes the oldest idle drop, places it and switches it
 * on. A drop comes back through GiveBack and AddEffect, which switch it off and queue it again.
 * The listing has to be complete before Awake, since both maps are filled there.
 */
#include "dungeon/drops/item_pool_manager.h"

#include <algorithm>

#include "dungeon/drops/drops.h"

namespace {
constexpr const char* kTemplateFolder = "drops/";
}

void ItemPoolManager::Fx_Item::Describe(Schema<Fx_Item>& schema) {
    schema.Optional("Name", &Fx_Item::Name);
    schema.Required("eItemName", &Fx_Item::eItemName);
    schema.Required("source", &Fx_Item::source);
}

void ItemPoolManager::Describe(Schema<ItemPoolManager>& schema) {
    schema.Optional("CreateCount", &ItemPoolManager::CreateCount);
    schema.Required("listItem", &ItemPoolManager::listItem);
}

void ItemPoolManager::Awake() {
    for (const Fx_Item& item : listItem) {
        for (int i = 0; i < CreateCount; ++i) {
            // The first copy of a type also becomes the original for later clones, because
            // try_emplace ignores further ones. The queue must exist before AddEffect, which
            // returns early for a type without one.
            const Ref<SceneObject> drop = Copy(item.source.Load());
            m_dicItem.try_emplace(item.eItemName, drop);
            m_dicActiveItem.try_emplace(item.eItemName);
            AddEffect(item.eItemName, drop);
        }
    }
}

Ref<SceneObject> ItemPoolManager::Copy(Ref<SceneObject> original) {
    return Instantiate(original, {.parent = transform()});
}

Ref<SceneObject> ItemPoolManager::GetActiveItem(ItemType effectType, const Vector3& pos) {
    const Ref<SceneObject> drop = GetActiveOneEffect(effectType, pos);
    if (effectType == ItemType::Item_Item) drop->GetComponent<AutoItemReward>()->SetReward();
    return drop;
}

Ref<SceneObject> ItemPoolManager::GetActiveOneEffect(ItemType effectType, const Vector3& pos) {
    if (!m_dicItem.contains(effectType)) Reject("it lists no " + EnumName(effectType));
    std::deque<Ref<SceneObject>>& idle = m_dicActiveItem[effectType];
    // With the default CreateCount of 2, a third drop of a type wanted at the same time is cloned
    // here.
    if (idle.empty()) idle.push_back(Copy(m_dicItem[effectType]));
    const Ref<SceneObject> drop = idle.front();
    idle.pop_front();
    drop->transform()->position(pos);
    drop->transform()->eulerAngles(Vector3(0.0f));
    // Switched on last, so that OnEnable finds the drop already in place.
    drop->SetActive(true);
    return drop;
}

void ItemPoolManager::AddEffect(ItemType effectType, Ref<SceneObject> drop) {
    const auto found = m_dicActiveItem.find(effectType);
    if (found == m_dicActiveItem.end()) return;
    // Switching it off calls back here, once for each of its behaviours.
    drop->SetActive(false);
    std::deque<Ref<SceneObject>>& idle = found->second;
    // The nested call may have queued the drop already; a second entry would hand the same object
    // out twice.
    if (std::find(idle.begin(), idle.end(), drop) == idle.end()) idle.push_back(drop);
}

void ItemPoolManager::GiveBack(ItemType effectType, Ref<SceneObject> drop) {
    if (scene::IsUnloading()) return;
    if (const Ref<ItemPoolManager> pool = Instance_noneCreate()) pool->AddEffect(effectType, drop);
}

void ItemPoolManager::Refresh() {
    listItem.clear();
    for (int index = 0; index < static_cast<int>(ItemType::Max); ++index) {
        const auto type = static_cast<ItemType>(index);
        listItem.push_back({EnumName(type), type, {kTemplateFolder + EnumName(type)}});
    }
}
