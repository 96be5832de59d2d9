#pragma once

#include "foundation/base/scene_component.h"

class TransitionEffect;

/// Covers and uncovers the whole screen. The template is templates/screen/fade.
class FadeInOut : public SceneComponent {
public:
    static void Describe(Schema<FadeInOut>& schema);

    /// Covers the screen, then calls `nextEvent`.
    void FadeIn(Callback<> nextEvent = nullptr);
    /// Uncovers the screen, then calls `nextEvent`.
    void FadeOut(Callback<> nextEvent = nullptr);

    Routine IFadIn(Callback<> nextEvent);
    Routine IFadOut(Callback<> nextEvent);

private:
    void Awake() override;

    void BringToFront();
    void BlockTouches(bool blocks);

    Ref<TransitionEffect> UITransiton;
};
