/*
 * Saves the account to the cloud and loads it back, on the callbacks of the cloud popup. Each
 * request shows the loading panel and subscribes to its completion signal before it starts. The
 * handler unsubscribes first, so that the next request does not run it twice, then hides the popup
 * behind a notice that brings it back when closed.
 */
#include "foundation/title/title.h"

#include "battle_ui/popup/ui_panel_popup_loading.h"
#include "battle_ui/title/popup_cloud.h"
#include "foundation/device/localize_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

void Title::OnInitializeComplete() {
    services::cloud().initializeComplete.Unsubscribe(this);
}

void Title::OnSignedInChaned(bool success) {
    Log::Debug("OnSignedInChaned{}", success ? "True" : "False");
}

void Title::ShowCloudPopup() {
    const Ref<LocalizeManager> texts = LocalizeManager::Instance();
    popupCloud->SetData(texts->GetUIValue("UI_CLOUD_SAVE_LOAD"), texts->GetUIValue("UI_CLOUD_SAVE_LOAD_DESC"));
    popupCloud->eventCallbackSave = Bind(this, [this] {
        popupLoadind->Active(1.0f);
        services::cloud().saveComplete.Subscribe(Bind(this, &Title::OnCloudSave));
        UserData::SaveCloud();
    });
    popupCloud->eventCallbackLoad = Bind(this, [this] {
        popupLoadind->Active(1.0f);
        services::cloud().loadComplete.Subscribe(Bind(this, &Title::OnCloudLoad));
        services::cloud().Load();
    });
}

void Title::OnCloudSave(bool success) {
    services::cloud().saveComplete.Unsubscribe(this);
    popupLoadind->Close();
    popupCloud->Hide();
    const Callback<> backToPanel = Bind(popupCloud, &PopupCloud::Active);
    if (success) return Notify("UI_CLOUD_SAVE", "UI_CLOUD_SAVE_SUCCESS", backToPanel);
    Notify("UI_TITLE_NOTI", "UI_CLOUD_SAVE_FAIL", backToPanel);
}

void Title::OnCloudLoad(bool success) {
    services::cloud().loadComplete.Unsubscribe(this);
    popupCloud->Hide();
    popupLoadind->Close();

    // A successful answer with an empty copy means that the cloud holds no record, which gets its
    // own notice. A failed request or an unusable record leaves the account as it is.
    const std::string copy = services::cloud().GetString(UserData::kCloudVariable);
    if (success && copy.empty()) {
        Notify("UI_TITLE_NOTI", "UI_CLOUD_SAVE_DESC", Bind(this, [this] {
                   UserData::Init(false);
                   popupCloud->Active();
               }));
    } else if (success && UserData::IsUsableRecord(copy)) {
        Notify("UI_CLOUD_LOAD", "UI_CLOUD_LOAD_SUCCESS", Bind(this, [this, copy] {
                   // The account is replaced only when the notice is closed, hence the captured
                   // copy. Save comes second so that it writes the loaded record.
                   UserData::LoadCloud(copy);
                   UserData::Save();
                   popupCloud->Active();
               }));
    } else {
        Notify("UI_TITLE_NOTI", "UI_CLOUD_LOAD_FAIL", Bind(popupCloud, &PopupCloud::Active));
    }
}
