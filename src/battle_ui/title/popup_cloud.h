#pragma once

#include <string_view>

#include "battle_ui/title/title_panel.h"

class Button;
class Text;

/// Offers to save the account to the cloud, or to load it from there.
class PopupCloud : public TitlePanel {
public:
    static void Describe(Schema<PopupCloud>& schema);

    /// Also shows the panel.
    void SetData(std::string_view title, std::string_view warning);
    void OnClickSave() { eventCallbackSave(); }
    void OnClickLoad() { eventCallbackLoad(); }

    Callback<> eventCallbackSave;
    Callback<> eventCallbackLoad;

private:
    void Start() override;

    Ref<Text> Title;
    Ref<Text> Warning;
    Ref<Button> btnSave;
    Ref<Button> btnLoad;
    Ref<Button> btnClose;
};
