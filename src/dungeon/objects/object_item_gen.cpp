/*
 * Offers the run a place for a treasure. Both candidates are hidden on waking, the spawner then
 * reports itself to the run, and nothing shows until `SetGenData` picks a box, a spot and one of
 * the two.
 */
#include "dungeon/objects/object_item_gen.h"

#include "dungeon/objects/object_support.h"
#include "foundation/common/utility.h"
#include "platform/indicator/indicator.h"

void ObjectItemGen::Describe(Schema<ObjectItemGen>& schema) {
    schema.Required("genArea", &ObjectItemGen::genArea);
    schema.Required("objItem", &ObjectItemGen::objItem);
    schema.Required("TargetIndicator", &ObjectItemGen::TargetIndicator);
}

void ObjectItemGen::Validate() const {
    if (genArea.empty()) Reject("a treasure spawner needs a box in genArea");
    // `SetGenData` uses its argument as the index, so 1 needs a second entry.
    if (objItem.size() < 2) Reject("objItem holds the plain item and then the chest");
}

// Not in `Start`: a chest that started first would show itself again when the level is ready.
void ObjectItemGen::Awake() {
    objects::SetAllActive(objItem, false);
}

void ObjectItemGen::Start() {
    InGameManager::Instance()->AddTreause(this);
}

void ObjectItemGen::SetGenData(int chest) {
    m_chest = chest;
    const Ref<BoxCollider> area = genArea.at(Utility::RandValue(0, static_cast<int>(genArea.size())));
    const Ref<SceneObject> item = objItem.at(chest);
    item->transform()->position(Utility::GetRandomPosition(1, area->transform()->position(), area->bounds().size())[0]);
    item->SetActive(true);
    // The boxes serve only to choose the spot. They go off last, after the chosen one's bounds
    // have been read.
    for (const Ref<BoxCollider>& box : genArea) box->enabled(false);
}

Ref<TargetMarker> ObjectItemGen::GetTargetIndicator() const {
    // Zero means the plain item or nothing placed yet. A chest that has been switched off loses
    // its marker as well.
    return m_chest > 0 && objItem.at(m_chest)->activeSelf() ? TargetIndicator : nullptr;
}
