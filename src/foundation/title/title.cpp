/*
 * Runs the title screen as a chain of callbacks, in which each step starts the next: version
 * check, labelled downloads, sounds and data table, then the account. The prompt appears only in
 * OnTableReady, so a tap cannot come before the account is loaded. Once the texts are there, a
 * failure that the chain cannot get around ends in a notice whose closing quits. All messages pass
 * through one queue, so a step may post one without knowing what is on display. A tap fades the
 * picture out, and EnterGame then picks the scene.
 */
#include "foundation/title/title.h"

#include "battle_ui/popup/ui_panel_popup_loading.h"
#include "battle_ui/title/popup_cloud.h"
#include "battle_ui/title/popup_languae.h"
#include "battle_ui/title/popup_notify.h"
#include "foundation/common/utility.h"
#include "foundation/device/fade_in_out.h"
#include "foundation/device/localize_manager.h"
#include "foundation/device/save_warning.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "foundation/title/version_check.h"
#include "platform/core/launch_steps.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

constexpr float kPictureFadeSeconds = 1.5f;
constexpr float kProgressSeconds = 0.1f;

std::string UIText(std::string_view key) {
    return LocalizeManager::Instance()->GetUIValue(key);
}

/// What the start-up tells only once a game, though the title is entered again.
struct Told {
    bool settings = false;
    bool store = false;
};

}  // namespace

void Title::Describe(Schema<Title>& schema) {
    schema.Required("title", &Title::title);
    schema.Required("fadeInOut", &Title::fadeInOut);
    schema.Required("textDownSize", &Title::textDownSize);
    schema.Required("downImageFill", &Title::downImageFill);
    schema.Required("objDownload", &Title::objDownload);
    schema.Required("assetLabel", &Title::assetLabel);
    schema.Required("popupNotify", &Title::popupNotify);
    schema.Required("popupCloud", &Title::popupCloud);
    schema.Required("popupLoadind", &Title::popupLoadind);
    schema.Required("popupLanguae", &Title::popupLanguae);
    schema.Required("versionCheck", &Title::versionCheck);
    schema.Required("textVersion", &Title::textVersion);
    schema.Optional("URL", &Title::URL);
    schema.Required("TouchToStart", &Title::TouchToStart);
    schema.Required("btnCloud", &Title::btnCloud);
    schema.Required("btnLanguage", &Title::btnLanguage);
}

void Title::Validate() const {
    if (assetLabel.empty()) Reject("assetLabel needs at least one label");
}

void Title::Start() {
    StartRoutine(IStart());
}

Routine Title::IStart() {
    // Hidden before the wait for the texts, so that neither button can be tapped while its handler
    // is not yet subscribed. OnDownLoad brings the language button back.
    btnLanguage->object()->SetActive(false);
    btnCloud->object()->SetActive(false);
    const bool hasTexts = co_await services::strings().Initialize();
    if (!hasTexts) {
        frame_loop::RequestQuit();  // there are no words for a notice; the log names the file
        co_return;
    }

    popupCloud->Hide();
    popupNotify->Hide();
    popupLoadind->Close();
    services::cloud().initializeComplete.Subscribe(Bind(this, &Title::OnInitializeComplete));
    services::cloud().signedInChanged.Subscribe(Bind(this, &Title::OnSignedInChaned));
    TouchToStart->onClick.Subscribe(Bind(this, [this] { OnClickFunction(TouchToStart->object()); }));
    btnCloud->onClick.Subscribe(Bind(this, &Title::ShowCloudPopup));
    btnLanguage->onClick.Subscribe(Bind(this, &Title::OnClickShowLanguae));
    TouchToStart->object()->SetActive(false);
    textVersion->text(fmt::format("v{0}", services::device().applicationVersion()));
    // The error is tested first, so the flag is spent only when there is something to tell. The
    // exchange returns the old value, which is true on later visits and keeps the notice from
    // coming again.
    if (!services::settingsError().empty() && !std::exchange(Global<Told>().settings, true)) {
        Tell(FormatText(UIText("UI_TITLE_SETTINGS_FAIL"), services::settingsError()));
    }

    versionCheck->eventCallback = Bind(this, &Title::OnVersionChecked);
    versionCheck->AppVersionCheck();
}

// With an update due the chain stops here: closing the notice opens the store page and quits, and
// no download is started.
void Title::OnVersionChecked(bool needsUpdate) {
    if (needsUpdate) {
        return Notify("UI_TITLE_NOTI", "UI_UPDATE_DESC", Unowned([] {
                          services::device().OpenPage(services::settings().storePage);
                          frame_loop::RequestQuit();
                      }));
    }
    services::downloads().Initialize().OnCompleted(Bind(this, [this](const Operation<bool>& handle) {
        DownLoadAsset();
        handle.Release();
    }));
}

// Handles the one label at curAssetCount; OnDownLoad advances the counter and comes back here
// until the list is done. Validate rejects an empty list, so the first call has a label to read.
void Title::DownLoadAsset() {
    maxAssetCount = static_cast<int>(assetLabel.size());
    services::downloads().DownloadSize(assetLabel.at(curAssetCount)).OnCompleted(Bind(this, &Title::OnDownLoadSize));
}

void Title::OnDownLoadSize(const Operation<int64_t>& size) {
    if (!size.Succeeded()) return NotifyAndQuit(UIText("UI_UPDATE_WIFI"));
    if (size.result() <= 0) return OnDownLoad();

    objDownload->SetActive(true);
    downImageFill->fillAmount(0.0f);
    textDownSize->text(Utility::getSize(size.result(), 1));
    const std::string& label = assetLabel[curAssetCount];
    const Operation<bool> download = services::downloads().Download(label);
    StopRoutine("OnLoad");  // the last label's may still be waiting
    StartRoutine(OnLoad(download), "OnLoad");
    download.OnCompleted(Bind(this, [this, label](const Operation<bool>& finished) {
        if (finished.Succeeded()) return OnDownLoad();
        objDownload->SetActive(false);
        NotifyAndQuit(FormatText(UIText("UI_UPDATE_DATA_DESC"), label));
    }));
}

// Only paints the progress; the completion handler in OnDownLoadSize moves the chain on. It looks
// every 0.1 seconds, so it can still be waiting when the download is already over.
Routine Title::OnLoad(Operation<bool> handle) {
    while (!handle.IsDone()) {
        co_await Wait::Seconds(kProgressSeconds);
        downImageFill->fillAmount(handle.progress());
        textDownSize->text(fmt::format("{:.1f}%", handle.progress() * 100.0f));
    }
    handle.Release();
}

void Title::OnDownLoad() {
    // With two labels the count goes to 1, which is below 2 and fetches the second, then to 2,
    // which ends the downloads.
    if (++curAssetCount < maxAssetCount) return DownLoadAsset();
    objDownload->SetActive(false);
    SoundEffect();
    btnLanguage->object()->SetActive(true);
    btnCloud->object()->SetActive(false);
}

// Starts the sound loads and goes on to the table without waiting for them, so sounds may be added
// in any order and even after the prompt is shown.
void Title::SoundEffect() {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    // The sounds arrive also after a quick tap has left the title.
    const Ref<Title> self = GetComponent<Title>();
    for (const std::string& address : content::AddressesWithLabel("Sound", AudioClip::kKind)) {
        const auto add = [self, sounds, address](const Operation<Asset<AudioClip>>& load) {
            // The key is the address without its last extension: "ui/tap.ogg" becomes "ui/tap".
            // Without a dot rfind returns npos, and the whole address is kept.
            const std::string key = address.substr(0, address.rfind('.'));
            if (load.Succeeded()) return sounds->AddAudioClip(key, load.result());
            // A downloaded sound that does not load gives way to the shipped one, when there is one.
            if (!self || !self->DropDownloads()) return;
            if (content::Locate(AudioClip::kKind, address, content::Search::BuiltIn)) {
                sounds->AddAudioClip(key, content::LoadResource<AudioClip>(address));
            }
        };
        content::LoadAsync<AudioClip>(address).OnCompleted(Bind(sounds, add));
    }

    // The table calls back only on the first visit.
    if (DataTableHelper::IsReady()) return OnTableReady();
    DataTableHelper::Init(Bind(this, &Title::OnTableReady), Bind(this, &Title::OnTableFailed));
}

// Several sounds and the table can each fail and ask for this. Once a Discard has succeeded, the
// flag keeps the answer true even if a later one returns false, so every caller still turns to its
// shipped copy.
bool Title::DropDownloads() {
    if (services::downloads().Discard()) {
        m_downloadsDropped = true;
        Tell(UIText("UI_TITLE_DOWNLOAD_DROPPED"));
    }
    return m_downloadsDropped;
}

void Title::OnTableFailed(const std::string& /*error*/) {
    // A bad download must not stop every start: without it, the shipped table is tried once more.
    if (!DropDownloads()) return NotifyAndQuit(UIText("UI_TITLE_DATA_FAIL"));
    // The second attempt has a failure handler of its own, which quits instead of returning to
    // OnTableFailed, so a broken table cannot make the start go round in circles.
    DataTableHelper::Init(Bind(this, &Title::OnTableReady),
                          Bind(this, [this](const std::string&) { NotifyAndQuit(UIText("UI_TITLE_DATA_FAIL")); }));
}

void Title::OnTableReady() {
    launch_steps::Mark("the data table is ready");
    using enum StoreState::Kind;
    const StoreState store = services::store().state();
    // A store that cannot be read may hold the player's progress: nothing is played, or saved, over it.
    if (store.kind == Unreadable) {
        return NotifyAndQuit(
            FormatText(UIText("UI_TITLE_SAVE_UNREADABLE"), UIText(SaveWarning::CauseKey(store.cause)), store.file));
    }
    try {
        UserData::Init(false);
    } catch (const StoreError& error) {
        return NotifyAndQuit(
            FormatText(UIText("UI_TITLE_SAVE_UNREADABLE"), UIText(SaveWarning::CauseKey(error.cause())), store.file));
    }
    TouchToStart->object()->SetActive(true);
    launch_steps::Mark("the account is ready and the prompt shown");
    TellOfTheStore();
}

void Title::TellOfTheStore() {
    using enum StoreState::Kind;
    const StoreState store = services::store().state();
    const bool recordSetAside = UserData::TakeRecordSetAside();
    if (std::exchange(Global<Told>().store, true)) return;
    // Nothing to tell asks for no words: even making the text service would change the game that follows.
    if (store.kind == Usable && !recordSetAside) return;
    // The title says it; the warning of a failed save would say it twice.
    SaveWarning::Dismiss();
    const std::string cause = UIText(SaveWarning::CauseKey(store.cause));
    switch (store.kind) {
        case SetAside:
            // The store is acknowledged when the player closes the notice, not when it is queued.
            // If that throws, the failure is only logged and the title stays usable.
            return Tell(FormatText(UIText("UI_TITLE_SAVE_SET_ASIDE"), store.file), Unowned([] {
                            try {
                                services::store().Acknowledge();
                            } catch (const StoreError& error) {
                                Log::Warning("The player is told again at the next start: {}", error.what());
                            }
                        }));
        case CannotSave: return Tell(FormatText(UIText("UI_TITLE_SAVE_CANNOT"), cause, store.file));
        case CannotSetAside: return Tell(FormatText(UIText("UI_TITLE_SAVE_STUCK"), cause, store.file));
        case Usable:
        case Unreadable: break;
    }
    // Only a usable store gets this far with a damaged record to tell of: the kinds above have
    // returned with their own notice, and OnTableReady turns an unreadable store away earlier.
    if (recordSetAside) Tell(UIText("UI_TITLE_SAVE_DAMAGED"));
}

// The prompt is hidden before the fade begins, so that a second tap cannot start a second fade and
// with it a second EnterGame.
void Title::OnClickFunction(Ref<SceneObject> /*go*/) {
    TouchToStart->object()->SetActive(false);
    btnLanguage->object()->SetActive(false);
    services::analytics().LogEvent(Analytics::kLogin);
    StartRoutine(CoFadeOut(kPictureFadeSeconds, Bind(this, &Title::EnterGame)));
}

// Lowers the opacity in step with the frame time: at 0.05 seconds a frame and a fade of 1.5, each
// frame takes 1/30, so an opaque picture is gone after about 30 frames. A picture that is already
// clear goes to nextEvent at once.
Routine Title::CoFadeOut(float fadeOutTime, Callback<> nextEvent) {
    Color color = title->color();
    while (color.a > 0.0f) {
        color.a = std::max(color.a - Clock::deltaTime() / fadeOutTime, 0.0f);
        title->color(color);
        co_await Wait::NextFrame();
    }
    Utility::SafeInvoke(nextEvent);
}

// An account still at the opening loads that scene directly; the others reach the town through the
// fade of SceneChange.
void Title::EnterGame() {
    if (UserData::User().sceneType() != CommonDefine::SceneType::Opening) return SceneChange("Town");
    object()->SetActive(false);
    scene::Load("Opening3");
}

void Title::SceneChange(std::string sceneName) {
    fadeInOut->FadeIn(Bind(this, [sceneName] { scene::Load(sceneName); }));
}

void Title::OnClickShowLanguae() {
    popupLanguae->SetData();
}

void Title::ClearData() {
    for (const std::string& label : assetLabel) {
        services::downloads().ClearCache(label).OnCompleted(Unowned([](const Operation<bool>& clearing) {
            if (clearing.Succeeded()) Log::Debug("ClearSuccess");
        }));
    }
}

void Title::CheckRemoteServices() {
    services::remoteConfig().CheckDependencies().OnCompleted(Unowned([](const Operation<RemoteConfig::Status>& check) {
        if (check.result() == RemoteConfig::Status::Available) return;
        Log::Error("The remote services are not available: {}", EnumName(check.result()));
    }));
}

void Title::Notify(std::string_view titleKey, std::string_view textKey, Callback<> onClose) {
    ShowNotice(UIText(titleKey), UIText(textKey), std::move(onClose));
}

void Title::Tell(std::string text, Callback<> onClose) {
    ShowNotice(UIText("UI_TITLE_NOTI"), std::move(text), std::move(onClose));
}

// Queued like the other notices, so the game quits only after those before it have been closed as
// well.
void Title::NotifyAndQuit(std::string_view text) {
    Tell(std::string(text), Unowned(&frame_loop::RequestQuit));
}

// The notice on display stays at the front of the queue until it is closed. A size of 1 after the
// push therefore means that nothing was showing, and this one must be shown now; otherwise the
// close handler gets to it.
void Title::ShowNotice(std::string title, std::string text, Callback<> onClose) {
    m_notices.push_back({std::move(title), std::move(text), std::move(onClose)});
    if (m_notices.size() == 1) ShowNextNotice();
}

void Title::ShowNextNotice() {
    popupNotify->SetData(m_notices.front().title, m_notices.front().text);
    popupNotify->eventCallbackClose = Bind(this, [this] {
        // Moved out first, because pop_front destroys the notice that holds it. The pop comes
        // before the call so that the closed notice no longer counts as the one on display when
        // onClose posts another.
        const Callback<> onClose = std::move(m_notices.front().onClose);
        m_notices.pop_front();
        Utility::SafeInvoke(onClose);
        if (!m_notices.empty()) ShowNextNotice();
    });
}
