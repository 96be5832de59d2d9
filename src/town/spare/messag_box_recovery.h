#pragma once

#include "platform/engine.h"

class Button;
class Text;
class UISlotDestory;

/// Offers to put a lost piece of equipment back on, for gems or for an advertisement.
class MessagBoxRecovery : public Component {
public:
    static void Describe(Schema<MessagBoxRecovery>& schema);

    void ShowMessage(Ref<UISlotDestory> slot);

private:
    static constexpr uint32_t m_goodstID = 44;

    void Start() override;

    void Buy();
    void Restore();

    Ref<Button> btnAD;
    Ref<Button> btnBuy;
    Ref<Button> btnClose;
    Ref<Text> text;
    Ref<UISlotDestory> selectSlot;
};
