#pragma once

#include <vector>

#include "battle_ui/popup/base_popup.h"

class Button;
class Image;
class Text;
struct SpecialSkillEntity;
struct Sprite;

/// A card that offers a special skill, or its next level.
class UISlotSpecialItem : public SceneComponent {
public:
    static void Describe(Schema<UISlotSpecialItem>& schema);

    void SetData(const SpecialSkillEntity& param);
    /// Grants the skill.
    void OnClickFunction();

    Callback<> eventCallback;

private:
    void Start() override;

    Ref<Image> imageCharacter;
    std::vector<Asset<Sprite>> sprites;  // the portraits, by `eSkin`
    Ref<Image> ImageIcon;
    Ref<Text> textLv;
    Ref<Text> textDamage;
    Ref<SceneObject> objLevelUp;
    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Button> btnClick;
    const SpecialSkillEntity* m_special = nullptr;
};

/// Offers a few special skills of the weapon's class, of which one is kept for the run.
class UIPanelPopupSpecialSkill : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupSpecialSkill>& schema);

    void SetData();

private:
    std::vector<Ref<UISlotSpecialItem>> slotSpecial;
};
