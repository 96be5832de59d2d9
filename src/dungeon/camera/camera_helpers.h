#pragma once

#include "dungeon/camera/camera_move.h"
#include "foundation/base/scene_singleton.h"

/// Asks for one of the four special views when its scene or level piece starts.
class StartCameraView : public Component {
public:
    static void Describe(Schema<StartCameraView>& schema);

private:
    void Start() override;

    CameraMove::CameraView cameraView = CameraMove::CameraView::Normal;
};

/// Fits the main camera's picture into the screen at 9:16.
class CameraFix : public Component {
public:
    static void SetResolution();
    /// The viewport, in fractions of a screen of that size.
    static Rect Letterbox(float width, float height);

private:
    void Start() override { SetResolution(); }
};

/// Spins its object about its own vertical axis.
class CameraRotator : public Component {
public:
    static void Describe(Schema<CameraRotator>& schema);

private:
    void Update() override;

    float speed = 0.0f;  // degrees a second
};

/// Two more ways to shake a camera, apart from the game camera's own.
class Shake : public SceneSingleton<Shake> {
public:
    static void Describe(Schema<Shake>& schema);

    /// Rolls the camera about its view axis, then puts it back.
    Routine ShkeCamera(float duration, float magnitudePos, float magnitudeRot);
    /// One frame of jitter, while `VibrateForTime` lasts.
    void ActiveCamera();
    void VibrateForTime(float time) { ShakeTime = time; }

private:
    void Start() override;

    Ref<Transform> shakeCamera;
    bool shakeRotate = false;
    Vector3 originpos;
    Quaternion originRot;
    float ShakeAmount = 0.0f;
    float ShakeTime = 0.03f;
    Vector3 initialPosition;
};
