/*
 * Shows short messages through a fixed pool of lines copied from one template. A Show call takes a
 * free line from the queue, puts it at the highest free place, turns it on and then fills in its
 * picture and text. Turning it on plays its sequence, whose end calls back to free the place,
 * queue the line again and turn it off.
 */
#include "battle_ui/hud/battle_system_message.h"

#include "battle_ui/popup/ui_helpers.h"
#include "foundation/common/utility.h"

namespace {

constexpr float kLineStep = -85.0f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kHoldSeconds = 2.5f;

}  // namespace

void BattleSystemMessageSlot::Describe(Schema<BattleSystemMessageSlot>& schema) {
    schema.Optional("recTransform", &BattleSystemMessageSlot::recTransform);
    schema.Required("sprIcon", &BattleSystemMessageSlot::sprIcon);
    schema.Required("Icon", &BattleSystemMessageSlot::Icon);
    schema.Required("text", &BattleSystemMessageSlot::text);
    schema.Required("canvasGroup", &BattleSystemMessageSlot::canvasGroup);
}

void BattleSystemMessageSlot::Start() {
    isStart = true;
    _localScale(math::kZero);
    canvasGroup->alpha(0.0f);
    // The line grows and fades in together over 0.5 s, then holds for 2.5 s before its end hands
    // it back through eventCallback. KeepAlive lets OnEnable run the same sequence again at the
    // next use.
    mySequence = tween::MakeSequence(this)
                     .Append(tween::Scale(transform(), 1.0f, kAppearSeconds).SetEase(Ease::OutBounce))
                     .Join(tween::Fade(canvasGroup, 1.0f, kAppearSeconds))
                     .AppendInterval(kHoldSeconds)
                     .KeepAlive()
                     .OnComplete(Bind(this, [this] { Utility::SafeInvoke(eventCallback); }));
}

void BattleSystemMessageSlot::OnEnable() {
    // The first enabling can come before Start has built the sequence, so there is nothing to
    // restart yet.
    if (isStart) mySequence.Restart();
    PlayUiSound("Message");
}

void BattleSystemMessageSlot::SetAproMessage(std::string_view message) {
    Icon->sprite(sprIcon[0]);
    text->text(message);
}

void BattleSystemMessageSlot::SetAishaMessage(std::string_view message) {
    Icon->sprite(sprIcon[1]);
    text->text(message);
}

void BattleSystemMessageSlot::SetSystemMessage(std::string_view path, std::string_view nameKey) {
    ShowPicture(Icon, path);
    text->text(FormatText(Localized("UI_BATTLESYSTEM_REWARD_MESSAGE"), Localized(nameKey)));
}

void BattleSystemMessageSlot::SetNotice(std::string_view path, std::string_view message) {
    ShowPicture(Icon, path);
    text->text(message);
}

void BattleSystemMessage::Describe(Schema<BattleSystemMessage>& schema) {
    schema.Required("slotMessage", &BattleSystemMessage::slotMessage);
    schema.Required("grid", &BattleSystemMessage::grid);
}

void BattleSystemMessage::Start() {
    slotMessage->SetActive(false);
    for (int i = 0; i < kLines; ++i) m_queueMessgePool.push(Instantiate(slotMessage, {.parent = grid}));
}

// The queue is also empty until Start has run; the callers then drop their message, as they do
// when every line shows.
Ref<BattleSystemMessageSlot> BattleSystemMessage::ShowFreeLine() {
    if (m_queueMessgePool.empty()) return nullptr;
    const Ref<BattleSystemMessageSlot> line = m_queueMessgePool.front();
    m_queueMessgePool.pop();
    MoveTweeing(line);
    return line;
}

void BattleSystemMessage::ShowMessageApro(std::string_view text) {
    if (const auto line = ShowFreeLine()) line->SetAproMessage(text);
}

void BattleSystemMessage::ShowMessageAisha(std::string_view text) {
    if (const auto line = ShowFreeLine()) line->SetAishaMessage(text);
}

void BattleSystemMessage::ShowNotice(std::string_view path, std::string_view text) {
    if (const auto line = ShowFreeLine()) line->SetNotice(path, text);
}

void BattleSystemMessage::ShowMessage(std::string_view path, std::string_view nameKey) {
    if (const auto line = ShowFreeLine()) line->SetSystemMessage(path, nameKey);
}

void BattleSystemMessage::MoveTweeing(Ref<BattleSystemMessageSlot> slot) {
    // The highest place that no showing line holds: the top again once the first line is over, but never over a line
    // that still shows.
    m_playIndex =
        static_cast<int>(std::ranges::find_if(m_places, [](const auto& line) { return !line; }) - m_places.begin());
    // With all places held the search gives 3, one past the end, and the clamp reuses place 2, at
    // -170. If place 0 has ended while 1 still shows, the new line goes to 0, at height 0.
    const int place = std::min(m_playIndex, kLines - 1);
    m_places[place] = slot;
    const Vector3 at = slot->_localPosition();
    slot->_localPosition({at.x, static_cast<float>(place) * kLineStep, at.z});
    slot->SetActive(true);
    slot->eventCallback = Bind(this, [this, slot, place] {
        // The clamp can hand this place to a newer line, so an older one clears it only while it
        // still holds it.
        if (m_places[place] == slot) m_places[place] = nullptr;
        m_queueMessgePool.push(slot);
        slot->SetActive(false);
    });
}
