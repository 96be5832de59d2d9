#include "town/tutorials/base_popup_tuto_town.h"

#include "battle_ui/popup/ui_helpers.h"
#include "battle_ui/tutorials/ui_slot_tuto_chat.h"

namespace {
constexpr Vector2 kLineStep{0.0f, 250.0f};
constexpr float kNudgeSeconds = 0.45f;
constexpr float kNudgeStrength = 0.3f;
}  // namespace

void BasePopupTutoTown::TextMessage::Describe(Schema<TextMessage>& schema) {
    schema.Required("strText", &TextMessage::strText);
    schema.Required("eType", &TextMessage::eType);
}

void BasePopupTutoTown::Describe(Schema<BasePopupTutoTown>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("leftSlot", &BasePopupTutoTown::leftSlot);
    schema.Required("rightSlot", &BasePopupTutoTown::rightSlot);
    schema.Required("trGrid", &BasePopupTutoTown::trGrid);
    schema.Required("textMessages", &BasePopupTutoTown::textMessages);
    schema.Required("btnNextText", &BasePopupTutoTown::btnNextText);
    schema.Optional("objLastLine", &BasePopupTutoTown::objLastLine);
    schema.Optional("objMore", &BasePopupTutoTown::objMore);
}

void BasePopupTutoTown::Validate() const {
    if (textMessages.empty()) Reject("it has no lines");
}

void BasePopupTutoTown::Start() {
    BasePopup::Start();
    btnNextText->onClick.Subscribe(Bind(this, &BasePopupTutoTown::OnClickNext));
}

void BasePopupTutoTown::SetData() {
    m_strTexMax = static_cast<int>(textMessages.size());
    HideMessage();
    ShowLine(0);
}

void BasePopupTutoTown::AddSlot() {
    // Moved before the new bubble exists, so that one keeps its starting place. After two more
    // lines, the first bubble stands 500 above where it began.
    ChatMove();
    ShowLine(m_index + 1);
}

void BasePopupTutoTown::ReOpen() {
    HideMessage();
    ShowLine(m_index + 1);
    Active(1.0f);
}

void BasePopupTutoTown::ShowLine(int index) {
    // `at` throws past the end, before `m_index` changes; callers test `IsLastLine` before they
    // ask for another line.
    const TextMessage& line = textMessages.at(index);
    m_index = index;
    Show(CreateSlot(line.strText, line.eType));
    if (objLastLine) objLastLine->SetActive(IsLastLine());
    if (objMore) objMore->SetActive(true);
    // A new line ends the wait, so `NudgeAwaited` stops holding back taps.
    m_awaited = nullptr;
}

void BasePopupTutoTown::AwaitButton(Ref<Button> button) {
    Show(button);
    if (objMore) objMore->SetActive(false);
    // Must precede the click below: a handler that shows the next line clears this field, and
    // setting it afterwards would bring back a wait that is already over.
    m_awaited = button;
    // The line asked for the tab that shows beneath it: a tap that went on there was meant for the tab.
    if (ui::CurrentPointerOn(*button->rectTransform())) button->Click();
}

bool BasePopupTutoTown::NudgeAwaited() {
    if (!m_awaited || !m_awaited->object()->activeInHierarchy()) return false;
    // Taps during a shake do not start another on top of it, but still return true, so the caller
    // holds the line.
    if (!m_nudge.IsPlaying()) {
        m_nudge = tween::ShakeScale(m_awaited->transform(), kNudgeSeconds, {.strength = Vector3(kNudgeStrength)});
    }
    return true;
}

Ref<UISlotTutoChat> BasePopupTutoTown::CreateSlot(std::string_view text, CommonDefine::CharacterType eType) {
    PlayUiSound("Message");
    const Ref<UISlotTutoChat> bubble =
        Instantiate(eType == CommonDefine::CharacterType::APRO ? leftSlot : rightSlot, {.parent = trGrid});
    bubble->SetData(text, eType);
    m_queueSlotChat.push_back(bubble);
    return bubble;
}

void BasePopupTutoTown::ChatMove() {
    for (const Ref<UISlotTutoChat>& bubble : m_queueSlotChat) bubble->anchoredPos(bubble->anchoredPos() + kLineStep);
}

// The bubbles are hidden but stay in the queue, so `ChatMove` goes on moving them unseen.
void BasePopupTutoTown::HideMessage() {
    for (const Ref<UISlotTutoChat>& bubble : m_queueSlotChat) Show(bubble, false);
}
