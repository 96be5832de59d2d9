/*
 * Shows a title and a warning above three buttons: two hand the click to callbacks set from
 * outside, the third hides the panel.
 */
#include "battle_ui/title/popup_cloud.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"

void PopupCloud::Describe(Schema<PopupCloud>& schema) {
    schema.Required("Title", &PopupCloud::Title);
    schema.Required("Warning", &PopupCloud::Warning);
    schema.Required("btnSave", &PopupCloud::btnSave);
    schema.Required("btnLoad", &PopupCloud::btnLoad);
    schema.Required("btnClose", &PopupCloud::btnClose);
}

// Neither the save nor the load handler hides the panel; of the three buttons only btnClose does
// so here.
void PopupCloud::Start() {
    btnSave->onClick.Subscribe(Bind(this, &PopupCloud::OnClickSave));
    btnLoad->onClick.Subscribe(Bind(this, &PopupCloud::OnClickLoad));
    btnClose->onClick.Subscribe(Bind(this, &PopupCloud::Hide));
}

void PopupCloud::SetData(std::string_view title, std::string_view warning) {
    Title->text(title);
    Warning->text(warning);
    Active();
}
