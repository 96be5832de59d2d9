#pragma once

#include "platform/engine.h"

class SkinnedMeshRenderer;
class Slider;

/// Drives the first two blend shapes of its mesh with two sliders.
class test_BlendShape : public Component {
public:
    static void Describe(Schema<test_BlendShape>& schema);

private:
    void Start() override;
    void Update() override;

    Ref<Slider> slider1;
    Ref<Slider> slider2;
    Ref<SkinnedMeshRenderer> mySkin;
};

/// Logs when its mesh leaves the view and when it returns.
class BecameInvisible : public Component {
private:
    void OnBecameInvisible() override { Log::Info("InVisible"); }
    void OnBecameVisible() override { Log::Info("Visible"); }
};

/// Gives its renderer the navigation mesh to draw.
class ShowNavmesh : public Component {
private:
    void Start() override;
};
