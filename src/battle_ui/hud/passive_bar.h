#pragma once

#include <memory>
#include <string_view>

#include "foundation/profile/user_data.h"
#include "platform/engine.h"

class Button;
class Image;
class Text;

/// An item passive without a cool-down.
class UISlotBuffBottom : public Component {
public:
    static void Describe(Schema<UISlotBuffBottom>& schema);

    void SetData(int lv, std::string_view imagePath);
    void SetData(const ItemPassiveEntity& param);

private:
    Ref<Image> ImageIcon;
    Ref<Text> textLv;
    Ref<Text> textTitle;
    Ref<Text> textDesc;
};

/// An item passive with a cool-down. The slot is also the clock of that cool-down.
class UISlotBuffCoolTime : public Component {
public:
    static void Describe(Schema<UISlotBuffCoolTime>& schema);

    /// Makes the passive ready.
    void SetData(std::shared_ptr<UserData::UseItemPassive> param, eItemPassive kind);
    void FillAmountTime();

private:
    void RecoverShield();
    void Refill(float seconds, Callback<> whenFull);

    Ref<Image> ImageIcon;
    Ref<Image> imageFill;
    Ref<Text> textLv;
    float m_CoolTime = 0.0f;
    eItemPassive m_eItemPassive{};
    std::shared_ptr<UserData::UseItemPassive> m_itemPassive;
};

/// An icon in a coloured outline.
class UISlotBuffIcon : public Component {
public:
    static void Describe(Schema<UISlotBuffIcon>& schema);

    void SetIcon(std::string_view path, const Color& color);

private:
    Ref<Button> btnBuff;
    Ref<Image> imageOutLine;
    Ref<Image> Icon;
    Ref<Text> desc;
};

/// One slot for each item passive of the run.
class UIBuffBottom : public Component {
public:
    static void Describe(Schema<UIBuffBottom>& schema);

    /// The run gains the passive, or a level of it.
    void AddBuff(const ItemPassiveEntity& param);
    /// `id` is a passive's kind. Nothing happens for one without a cool-down.
    void CoolTimeCheck(uint32_t id);

private:
    void Start() override;

    void ShowPassive(eItemPassive kind, const std::shared_ptr<UserData::UseItemPassive>& state);

    Ref<UISlotBuffBottom> slot;
    Ref<UISlotBuffCoolTime> slotCoolTime;
    Ref<Transform> grid;
    Ref<Transform> gridCool;
    Dictionary<uint32_t, Ref<UISlotBuffBottom>> m_dicBuff;
    Dictionary<uint32_t, Ref<UISlotBuffCoolTime>> m_dicCoolTime;
};
