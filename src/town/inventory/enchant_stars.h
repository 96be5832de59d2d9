#pragma once

#include <vector>

#include "foundation/base/scene_component.h"

class Image;
struct ItemInfo;

/// A row of stars that light up from the left.
class StarRowBase : public SceneComponent {
public:
    static void Describe(Schema<StarRowBase>& schema);

    int StarCount() const { return static_cast<int>(imageStar.size()); }

protected:
    void Draw(int lit, int shown);
    /// The star swells, lights up and settles; then `whenSettled` runs.
    void Pop(int index, Callback<> whenSettled = nullptr);

    std::vector<Ref<Image>> imageStar;
    Color InActive;
    Color Active;
};

/// The level of a piece of equipment or of a buff.
class UISlotEnchantStar : public StarRowBase {
public:
    static void Describe(Schema<UISlotEnchantStar>& schema);

    void SetData(const ItemInfo& item);
    void SetData(int lv, int max) { Draw(lv, max); }
    void SetEnchangtMax();
    /// A buff without levels has every star lit.
    void SetBuffLevel(int lv, int max);
    void OnEnchant(int index) { Pop(index); }
    void OnEnchant(int index, int max);
};

/// The levels that unlock an item's passive.
class UISlotEnchantStarPassive : public StarRowBase {
public:
    static void Describe(Schema<UISlotEnchantStarPassive>& schema);

    void SetData(const ItemInfo& item);
    void OnEnchant(int index);

    /// Runs when the last star has popped.
    Callback<> eventCallback;

private:
    void ShowUnlocked(bool unlocked);

    Ref<SceneObject> objActive;
    Ref<SceneObject> objInActive;
    int m_max = 0;
};
