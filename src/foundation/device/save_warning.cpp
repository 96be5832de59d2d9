/*
 * Shows one warning panel that is made from its template on first use and then reused. The
 * reference lives in a global, and each Show brings the panel to the front and restarts the time
 * until it hides.
 */
#include "foundation/device/save_warning.h"

#include "platform/content/templates.h"
#include "platform/core/process_state.h"
#include "platform/engine.h"
#include "platform/ui/text.h"

namespace {

constexpr float kShownSeconds = 6.0f;  // real time: the warning may come while the game stands still
constexpr std::string_view kTemplate = "screen/save_warning";

struct ShownWarning {
    Ref<SaveWarning> warning;
};

}  // namespace

void SaveWarning::Describe(Schema<SaveWarning>& schema) {
    schema.Required("textMessage", &SaveWarning::textMessage);
}

void SaveWarning::Show(std::string_view text) {
    Ref<SaveWarning>& warning = Global<ShownWarning>().warning;
    if (!warning) warning = Instantiate(content::LoadTemplate(kTemplate))->GetComponent<SaveWarning>();
    warning->object()->SetActive(true);
    warning->object()->transform()->SetAsLastSibling();
    warning->textMessage->text(std::string(text));
    // An earlier countdown has to go first. With texts shown at 0 and 4 seconds, it would hide the
    // second at 6 instead of 10.
    warning->StopRoutine("IHide");
    warning->StartRoutine(warning->IHide(), "IHide");
}

std::string SaveWarning::Shown() {
    const Ref<SaveWarning>& warning = Global<ShownWarning>().warning;
    // A hidden panel keeps its last text, so the active state decides whether there is one to
    // report.
    return warning && warning->object()->activeSelf() ? warning->textMessage->text() : std::string();
}

void SaveWarning::Dismiss() {
    if (const Ref<SaveWarning>& warning = Global<ShownWarning>().warning) warning->object()->SetActive(false);
}

std::string_view SaveWarning::CauseKey(StoreCause cause) {
    switch (cause) {
        case StoreCause::ReadOnly: return "UI_SAVE_CAUSE_READ_ONLY";
        case StoreCause::Full: return "UI_SAVE_CAUSE_FULL";
        case StoreCause::Busy: return "UI_SAVE_CAUSE_BUSY";
        case StoreCause::OtherCopy: return "UI_SAVE_CAUSE_OTHER_COPY";
        case StoreCause::Other: break;
    }
    // Also serves any cause that the switch does not list.
    return "UI_SAVE_CAUSE_OTHER";
}

void SaveWarning::Awake() {
    scene::KeepAcrossLoads(object());
}

Routine SaveWarning::IHide() {
    co_await Wait::RealSeconds(kShownSeconds);
    object()->SetActive(false);
}
