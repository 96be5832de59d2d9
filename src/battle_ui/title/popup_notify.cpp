/*
 * Shows a notice in one of two forms, with a single button or with a pair to confirm or close.
 * Both SetData overloads end in Show, which sets the texts and picks the buttons.
 */
#include "battle_ui/title/popup_notify.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void PopupNotify::Describe(Schema<PopupNotify>& schema) {
    schema.Optional("Icon", &PopupNotify::Icon);
    schema.Required("Title", &PopupNotify::Title);
    schema.Required("Desc", &PopupNotify::Desc);
    schema.Required("Warning", &PopupNotify::Warning);
    schema.Required("btnOk", &PopupNotify::btnOk);
    schema.Required("btnClose", &PopupNotify::btnClose);
    schema.Required("btnOnce", &PopupNotify::btnOnce);
}

void PopupNotify::Start() {
    btnOk->onClick.Subscribe(Bind(this, &PopupNotify::OnClickOk));
    btnClose->onClick.Subscribe(Bind(this, &PopupNotify::Close));
    // The single button shares Close with btnClose, so a one-button notice runs eventCallbackClose
    // and not eventCallbackOk.
    btnOnce->onClick.Subscribe(Bind(this, &PopupNotify::Close));
}

void PopupNotify::SetData(std::string_view title, std::string_view desc) {
    // The empty warning clears the text that an earlier notice may have left.
    Show(title, desc, {}, false);
}

void PopupNotify::SetData(std::string_view title, std::string_view desc, std::string_view warning) {
    Show(title, desc, warning, true);
}

void PopupNotify::Show(std::string_view title, std::string_view desc, std::string_view warning, bool asksToConfirm) {
    Title->text(title);
    Desc->text(desc);
    Warning->text(warning);
    btnOk->object()->SetActive(asksToConfirm);
    btnClose->object()->SetActive(asksToConfirm);
    btnOnce->object()->SetActive(!asksToConfirm);
    // Comes last, so that the panel appears with its new texts and buttons already in place.
    Active();
}
