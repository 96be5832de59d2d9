#pragma once

#include <vector>

#include "battle_ui/popup/base_popup.h"

class Button;
class Image;
class Text;
struct ItemPassiveEntity;

/// A card that offers an item passive.
class UISlotBuffItem : public SceneComponent {
public:
    static void Describe(Schema<UISlotBuffItem>& schema);

    void SetData(const ItemPassiveEntity& param);
    void OnClickFunction();

    Callback<const ItemPassiveEntity&> eventCallback;

private:
    void Start() override;

    Ref<Image> ImageIcon;
    Ref<Text> textLv;
    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Button> btnClick;
    const ItemPassiveEntity* m_itempassive = nullptr;
};

/// Offers a few item passives at random, of which one is kept for the run.
class UIPanelPopupBuffItem : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupBuffItem>& schema);

    /// The passives that a run may offer, shuffled: at least `count`, or `asker` is rejected.
    static std::vector<const ItemPassiveEntity*> DrawPassives(const Component& asker, size_t count);

    void SetData();

private:
    std::vector<Ref<UISlotBuffItem>> slotBuffs;
};
