#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/operation.h"

class Button;
class FadeInOut;
class Image;
class PopupCloud;
class PopupLanguae;
class PopupNotify;
class Text;
class UIPanelPopupLoading;
class VersionCheck;

/// Starts the game: texts, version check, downloads, sounds, data table and account, each when the one before has
/// reported back. A tap then leads to the town, or to the opening for a new account.
class Title : public Component {
public:
    static void Describe(Schema<Title>& schema);

    void Validate() const override;

    void OnClickFunction(Ref<SceneObject> go);
    void OnClickShowLanguae();
    void ShowCloudPopup();
    /// Forgets what was downloaded for the labels.
    void ClearData();
    /// Logs an error when the remote configuration is not available.
    void CheckRemoteServices();

private:
    void Start() override;

    // The start-up chain (title.cpp).
    Routine IStart();
    void OnVersionChecked(bool needsUpdate);
    void DownLoadAsset();
    void OnDownLoadSize(const Operation<int64_t>& size);
    Routine OnLoad(Operation<bool> handle);
    void OnDownLoad();
    void SoundEffect();
    /// Deletes what was downloaded, once a content file of it has failed to load. Whether it is gone.
    bool DropDownloads();
    void OnTableFailed(const std::string& error);
    void OnTableReady();
    void TellOfTheStore();
    Routine CoFadeOut(float fadeOutTime, Callback<> nextEvent);
    void EnterGame();
    void SceneChange(std::string sceneName);

    // The cloud copy (title_cloud.cpp).
    void OnInitializeComplete();
    void OnSignedInChaned(bool success);
    void OnCloudSave(bool success);
    void OnCloudLoad(bool success);

    /// Notices are shown one after another, each when the one before has been closed.
    void Notify(std::string_view titleKey, std::string_view textKey, Callback<> onClose);
    void Tell(std::string text, Callback<> onClose = nullptr);
    void NotifyAndQuit(std::string_view text);
    void ShowNotice(std::string title, std::string text, Callback<> onClose);
    void ShowNextNotice();

    struct Notice {
        std::string title;
        std::string text;
        Callback<> onClose;
    };
    std::deque<Notice> m_notices;
    bool m_downloadsDropped = false;

    Ref<Image> title;
    Ref<FadeInOut> fadeInOut;
    Ref<Text> textDownSize;
    Ref<Image> downImageFill;
    Ref<SceneObject> objDownload;  // holds the two above, and is shown only during a download
    std::vector<std::string> assetLabel;
    Ref<PopupNotify> popupNotify;
    Ref<PopupCloud> popupCloud;
    Ref<UIPanelPopupLoading> popupLoadind;
    Ref<PopupLanguae> popupLanguae;
    Ref<VersionCheck> versionCheck;
    Ref<Text> textVersion;
    std::string URL;
    Ref<Button> TouchToStart;
    Ref<Button> btnCloud;
    Ref<Button> btnLanguage;
    int maxAssetCount = 0;
    int curAssetCount = 0;
};
