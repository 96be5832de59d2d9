/*
 * Fills a dialog with its texts and fits its buttons to a notice or a question. Both SetData forms
 * go through Fill and differ in where the description stands: in the centre without a picture,
 * below the icon with one. The picture is delivered through a callback, so the texts do not wait
 * for it.
 */
#include "battle_ui/popup/ui_panel_popup_notify.h"

#include "foundation/base/asset_manager.h"
#include "foundation/common/utility.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void UIPanelPopupNotify::Describe(Schema<UIPanelPopupNotify>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("Title", &UIPanelPopupNotify::Title);
    schema.Required("DescCenter", &UIPanelPopupNotify::DescCenter);
    schema.Required("Desc", &UIPanelPopupNotify::Desc);
    schema.Required("btnOK", &UIPanelPopupNotify::btnOK);
    schema.Required("btnCancel", &UIPanelPopupNotify::btnCancel);
    schema.Required("Icon", &UIPanelPopupNotify::Icon);
}

void UIPanelPopupNotify::Start() {
    BasePopup::Start();
    // The member is read at the click, not now, so an opener may set or replace the callback after
    // Start, and a reused panel needs no new subscription.
    btnOK->onClick.Subscribe(Bind(this, [this] { Utility::SafeInvoke(callbackOk); }));
    btnCancel->onClick.Subscribe(Bind(this, [this] { Utility::SafeInvoke(callbackCancel); }));
}

void UIPanelPopupNotify::SetData(std::string_view title, std::string_view desc, eBtnType btnType) {
    Fill(title, desc, "", btnType);
    Icon->object()->SetActive(false);
}

void UIPanelPopupNotify::SetData(std::string_view title, std::string_view desc, std::string imagePath,
                                 eBtnType btnType) {
    // The centred text is passed empty rather than skipped, since a reused panel may still hold
    // one from its last notice.
    Fill(title, "", desc, btnType);
    LoadImage(std::move(imagePath));
}

void UIPanelPopupNotify::LoadImage(std::string path) {
    AssetManager::Instance()->Load<Sprite>(std::move(path), Bind(this, [this](Asset<Sprite> sprite) {
                                               if (sprite) Icon->sprite(std::move(sprite));
                                               // Follows the sprite, because the native size is
                                               // taken from the picture that the image holds.
                                               Icon->SetNativeSize();
                                               Icon->object()->SetActive(true);
                                           }));
}

void UIPanelPopupNotify::Fill(std::string_view title, std::string_view centered, std::string_view belowIcon,
                              eBtnType btnType) {
    // The last sibling is drawn over the others, so the dialog covers panels of the same canvas
    // that were made later.
    transform()->SetAsLastSibling();
    Title->text(title);
    DescCenter->text(centered);
    Desc->text(belowIcon);
    // Either the two answers or the close button show, never both. The base class lets a template
    // omit BtnClose, but this panel's template must have it.
    const bool asks = btnType == eBtnType::TwoButton;
    btnOK->object()->SetActive(asks);
    btnCancel->object()->SetActive(asks);
    BtnClose->object()->SetActive(!asks);
}
