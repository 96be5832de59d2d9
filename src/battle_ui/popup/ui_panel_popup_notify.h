#pragma once

#include <string>
#include <string_view>

#include "battle_ui/popup/base_popup.h"

class Image;
class Text;

/// A notice with a close button, or a question with OK and Cancel. Those two do not close it by themselves.
class UIPanelPopupNotify : public BasePopup {
public:
    enum class eBtnType { OneButton, TwoButton };

    static void Describe(Schema<UIPanelPopupNotify>& schema);

    void SetData(std::string_view title, std::string_view desc, eBtnType btnType);
    void SetData(std::string_view title, std::string_view desc, std::string imagePath, eBtnType btnType);
    void LoadImage(std::string path);

    Callback<> callbackOk;
    Callback<> callbackCancel;

private:
    void Start() override;

    void Fill(std::string_view title, std::string_view centered, std::string_view belowIcon, eBtnType btnType);

    Ref<Text> Title;
    Ref<Text> DescCenter;
    Ref<Text> Desc;
    Ref<Button> btnOK;
    Ref<Button> btnCancel;
    Ref<Image> Icon;
};
