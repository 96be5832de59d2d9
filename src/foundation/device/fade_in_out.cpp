#include "foundation/device/fade_in_out.h"

#include "foundation/common/utility.h"
#include "platform/ui/effects.h"
#include "platform/ui/graphic.h"

void FadeInOut::Describe(Schema<FadeInOut>& schema) {
    schema.Required("UITransiton", &FadeInOut::UITransiton);
}

// What a scene hides while it loads is not ready to be touched.
void FadeInOut::Awake() {
    if (UITransiton && UITransiton->effectFactor() >= 1.0f) BlockTouches(true);
}

void FadeInOut::FadeIn(Callback<> nextEvent) {
    BringToFront();
    StartRoutine(IFadIn(std::move(nextEvent)));
}

void FadeInOut::FadeOut(Callback<> nextEvent) {
    BringToFront();
    StartRoutine(IFadOut(std::move(nextEvent)));
}

Routine FadeInOut::IFadIn(Callback<> nextEvent) {
    UITransiton->effectFactor(0.0f);
    UITransiton->Show();
    BlockTouches(true);
    while (UITransiton->effectFactor() < 1.0f) co_await Wait::NextFrame();
    Utility::SafeInvoke(nextEvent);
}

Routine FadeInOut::IFadOut(Callback<> nextEvent) {
    UITransiton->effectFactor(1.0f);
    UITransiton->Hide();
    BlockTouches(true);
    while (UITransiton->effectFactor() > 0.0f) co_await Wait::NextFrame();
    // The panel stays active, so it has to let touches through, unless a later call is covering the screen again.
    BlockTouches(UITransiton->IsPlaying());
    Utility::SafeInvoke(nextEvent);
}

void FadeInOut::BringToFront() {
    SetActive(true);
    _transform()->SetAsLastSibling();
}

void FadeInOut::BlockTouches(bool blocks) {
    UITransiton->GetComponent<Graphic>()->blocksTouches(blocks);
}
