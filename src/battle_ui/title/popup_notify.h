#pragma once

#include <string_view>

#include "battle_ui/title/title_panel.h"

class Button;
class Image;
class Text;

/// The title scene's notice. Both forms of `SetData` also show it.
class PopupNotify : public TitleDialog {
public:
    static void Describe(Schema<PopupNotify>& schema);

    /// With one button, which closes it.
    void SetData(std::string_view title, std::string_view desc);
    /// With a button to confirm and one to close.
    void SetData(std::string_view title, std::string_view desc, std::string_view warning);

private:
    void Start() override;

    void Show(std::string_view title, std::string_view desc, std::string_view warning, bool asksToConfirm);

    Ref<Image> Icon;
    Ref<Text> Title;
    Ref<Text> Desc;
    Ref<Text> Warning;
    Ref<Button> btnOk;
    Ref<Button> btnClose;
    Ref<Button> btnOnce;
};
