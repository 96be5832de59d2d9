#pragma once

#include <string>

#include "platform/engine.h"

class Image;
class Text;
struct ItemInfo;
struct Sprite;

// What the screens that show equipment have in common.
namespace town {

/// "+3", and nothing for an item that is not enchanted.
std::string EnchantMark(int level);
/// Whether Apro has a slot for it.
bool IsWearable(const ItemInfo& item);
/// Puts it on, if he has, and refreshes his combat values.
void Wear(std::shared_ptr<ItemInfo> item);
/// Opens the item's detail popup.
void OpenDetail(std::shared_ptr<ItemInfo> item, Asset<Sprite> picture, Callback<> onClose);
/// Bounces an icon in from nothing. The sequence is made on first use, and then reused.
void PopIcon(Sequence& sequence, Ref<Image> icon);

/// Two lines of a label and a value, which sum up a piece of equipment.
struct StatLines {
    /// A kind that cannot be worn leaves them as they are.
    void Fill(const ItemInfo& item) const;

    Ref<Text> labelA;
    Ref<Text> valueA;
    Ref<Text> labelB;
    Ref<Text> valueB;
};

}  // namespace town
