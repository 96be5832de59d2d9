#include "battle_ui/hud/dialog.h"

#include "foundation/common/utility.h"
#include "foundation/common/zl_string.h"
#include "foundation/device/localize_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"

namespace {

constexpr float kSecondsPerCharacter = 0.02f;
constexpr float kScreenMargin = 20.0f;

}  // namespace

void Dialog::Describe(Schema<Dialog>& schema) {
    schema.Required("StoryText", &Dialog::StoryText);
    schema.Required("body", &Dialog::m_body);
    schema.Required("typintgAudio", &Dialog::typintgAudio);
}

void Dialog::Validate() const {
    const Ref<Transform> root = transform()->root();
    if (root != transform() && !root->GetComponentInChildren<TextWriter>(true)) Reject("its scene has no TextWriter");
}

void Dialog::SetData(const Vector3& pos, std::string_view text) {
    if (textWriteSingle && textWriteSingle->IsActive()) textWriteSingle->WriteAllAndDestory();
    StoryText->text(text);
    SetActive(true);
    _position(pos);
    const float half = m_body->size().x / 2.0f + kScreenMargin;
    m_body->anchoredPosition({std::clamp(pos.x, half, kScreenWidth - half) - pos.x, m_body->anchoredPosition().y});
}

void Dialog::SetData(const Vector3& pos, std::string_view text, Callback<> callback) {
    SetData(pos, "");
    if (text.empty()) return Utility::SafeInvoke(callback);
    typintgAudio->Play();
    textWriteSingle = TextWriter::AddWriter_Static(StoryText, ZLString::TextLine(text), kSecondsPerCharacter, false,
                                                   true, Bind(this, [this, callback] {
                                                       typintgAudio->Stop();
                                                       Utility::SafeInvoke(callback);
                                                   }));
}

void Dialog::SetDataLoclize(const Vector3& pos, std::string_view key, Callback<> callback) {
    strText = LocalizeManager::Instance()->GetDescValue(key);
    SetData(pos, std::string(strText), std::move(callback));
}
