/*
 * A slot that its owner fills through SetData and listens to through eventCallback.
 */
#pragma once

#include <memory>

#include "foundation/common/enums.h"
#include "platform/engine.h"

class Button;
class Image;
class Text;
class UISlotEnchantStar;
struct ItemInfo;
struct Sprite;

/// One of the four pieces that Apro wears.
class UISlotInvenEquip : public Component {
public:
    static void Describe(Schema<UISlotInvenEquip>& schema);

    /// The icon bounces when the item replaces another.
    void SetData(eEQUIPTYPE type, std::shared_ptr<ItemInfo> item);
    void Temp() {}

    // Runs on a tap; an empty slot passes a null item and picture.
    Callback<std::shared_ptr<ItemInfo>, Asset<Sprite>> eventCallback;

private:
    void Start() override;

    Ref<Text> textName;
    Ref<Image> itemIcon;
    Ref<Image> imageBack;
    Ref<Text> textEnhance;
    Ref<Button> btnSlot;
    // Optional picture for a slot without an item.
    Asset<Sprite> sprEmpty;
    Ref<UISlotEnchantStar> slotEnchant;
    eEQUIPTYPE invenType{};
    Sequence sequence;
    std::shared_ptr<ItemInfo> m_item;
    Asset<Sprite> spriteImage;
};
