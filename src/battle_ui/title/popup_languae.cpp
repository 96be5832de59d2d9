/*
 * Switches the game's language and marks the row of the chosen one. Each button, and Start itself
 * with the device's language, goes through OnClickFunction, so the manager and the rows are
 * updated together.
 */
#include "battle_ui/title/popup_languae.h"

#include "foundation/device/localize_manager.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"

void PopupLanguae::LangueParam::Describe(Schema<LangueParam>& schema) {
    schema.Required("objActive", &LangueParam::objActive);
    schema.Required("objInActive", &LangueParam::objInActive);
    schema.Optional("IsActive", &LangueParam::IsActive);
    schema.Optional("index", &LangueParam::index);
}

void PopupLanguae::LangueParam::UpdateActive(bool isActive) const {
    objActive->SetActive(isActive);
    objInActive->SetActive(!isActive);
}

void PopupLanguae::Describe(Schema<PopupLanguae>& schema) {
    schema.Required("langues", &PopupLanguae::langues);
    schema.Required("btnClose", &PopupLanguae::btnClose);
    schema.Required("btnKorea", &PopupLanguae::btnKorea);
    schema.Required("btnEnglish", &PopupLanguae::btnEnglish);
    schema.Required("btnJapan", &PopupLanguae::btnJapan);
}

void PopupLanguae::Start() {
    btnClose->onClick.Subscribe(Bind(this, &PopupLanguae::Close));
    // The Row value is both the index given to LocalizeManager and the place in langues, so the
    // rows must be laid out in the enum's order: Korean is 2, the third row.
    btnEnglish->onClick.Subscribe(Bind(this, [this] { OnClickFunction(kEnglish); }));
    btnJapan->onClick.Subscribe(Bind(this, [this] { OnClickFunction(kJapanese); }));
    btnKorea->onClick.Subscribe(Bind(this, [this] { OnClickFunction(kKorean); }));
    OnClickFunction(services::strings().IndexOf(services::device().systemLanguage()));
}

void PopupLanguae::OnClickFunction(int index) {
    LocalizeManager::Instance()->SetLanguae(index);
    // For index 1 only the middle row turns active. An index outside 0 to 2 still reaches the
    // manager, but leaves every row inactive.
    for (int row = 0; row < kRowCount; ++row) langues[row].UpdateActive(row == index);
}
