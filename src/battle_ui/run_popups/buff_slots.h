#pragma once

#include <cstdint>
#include <vector>

#include "foundation/base/scene_component.h"

class Button;
class Image;
class Text;
struct AishaBuffEntity;
struct Sprite;

/// A place for one of the companion's buffs, which may be empty.
class UISlotRuneRemove : public SceneComponent {
public:
    static void Describe(Schema<UISlotRuneRemove>& schema);

    /// Null empties it.
    void SetData(const AishaBuffEntity* param, int index);

    Callback<uint32_t, int> eventCallback;  // with the buff's id and the slot's index

private:
    void Start() override;

    Asset<Sprite> sprDefault;
    Ref<Image> imageIcon;
    Ref<Text> textDesc;
    Ref<Button> bntClick;
    uint32_t m_id = 0;
    int m_index = 0;
};

/// Asks whether a buff is to be removed.
class UISlotRemoveMessage : public SceneComponent {
public:
    static void Describe(Schema<UISlotRemoveMessage>& schema);

    void SetData(const AishaBuffEntity& param);

    Callback<> eventRemove;

private:
    void Start() override;

    Ref<Image> imagIcon;
    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Button> btnRemoveClose;
    Ref<Button> btnRemove;
};

/// The icons of the item passives that the run holds.
class UISlotSkill : public Component {
public:
    static void Describe(Schema<UISlotSkill>& schema);

    void SetData();

private:
    Asset<Sprite> sprDefault;
    std::vector<Ref<Image>> imageIcon;
};
