/*
 * Small pieces around the game camera: one requests a view at start, one letterboxes the main
 * camera, one turns an object at a steady rate, and one holds a separate shake. They share no
 * state with each other.
 */
#include "dungeon/camera/camera_helpers.h"

#include "dungeon/run/in_game_manager.h"
#include "platform/render/camera.h"

namespace {
constexpr float kUprightAspect = 9.0f / 16.0f;
}

void StartCameraView::Describe(Schema<StartCameraView>& schema) {
    schema.Required("cameraView", &StartCameraView::cameraView);
}

void StartCameraView::Start() {
    // `Normal` doubles as the field's default and requests nothing, so the view in force stays.
    if (cameraView != CameraMove::CameraView::Normal) InGameManager::Instance()->GameCamera->SetView(cameraView);
}

// The logical screen is 1080 wide whatever the window's size, so only the viewport is left to set.
void CameraFix::SetResolution() {
    Camera::Main()->rect(Letterbox(kScreenWidth, kScreenHeight));
}

Rect CameraFix::Letterbox(float width, float height) {
    // Above 1 the screen is wider than 9:16 and gets bars at the sides, below 1 bars at top and
    // bottom. For 1080 by 2400 it is 0.45 / 0.5625 = 0.8, so the viewport runs from (0, 0.1) to
    // (1, 0.9).
    const float ratio = width / height / kUprightAspect;
    const Vector2 size = ratio > 1.0f ? Vector2(1.0f / ratio, 1.0f) : Vector2(1.0f, ratio);
    return {(1.0f - size) / 2.0f, (1.0f + size) / 2.0f};
}

void CameraRotator::Describe(Schema<CameraRotator>& schema) {
    schema.Required("speed", &CameraRotator::speed);
}

void CameraRotator::Update() {
    transform()->Rotate({0.0f, speed * Clock::deltaTime(), 0.0f});
}

void Shake::Describe(Schema<Shake>& schema) {
    schema.NeverPlaced("a second camera shake that nothing drives; the in-run manager shakes the camera");
    schema.Required("shakeCamera", &Shake::shakeCamera);
    schema.Optional("shakeRotate", &Shake::shakeRotate);
    schema.Optional("ShakeAmount", &Shake::ShakeAmount);
    schema.Optional("ShakeTime", &Shake::ShakeTime);
}

void Shake::Start() {
    initialPosition = originpos = shakeCamera->localPosition();
    originRot = shakeCamera->rotation();
}

Routine Shake::ShkeCamera(float duration, float /*magnitudePos*/, float magnitudeRot) {
    // `magnitudeRot` scales the time fed to the noise, so it sets the pace of the roll and not its
    // reach.
    for (float passed = 0.0f; passed < duration; passed += Clock::deltaTime()) {
        if (shakeRotate)
            shakeCamera->rotation(originRot * math::Euler(0.0f, 0.0f, math::Noise(Clock::time() * magnitudeRot, 0.0f)));
        co_await Wait::NextFrame();
    }
    // Goes back to the pose taken in `Start`, not to the one the camera had when the routine
    // began.
    shakeCamera->localPosition(originpos);
    shakeCamera->rotation(originRot);
}

void Shake::ActiveCamera() {
    const bool shaking = ShakeTime > 0.0f;
    transform()->position(shaking ? initialPosition + Random().InsideUnitSphere() * ShakeAmount : initialPosition);
    // The last jitter can leave this below zero; the next call brings it back to 0.
    ShakeTime = shaking ? ShakeTime - Clock::deltaTime() : 0.0f;
}
