#pragma once

#include <queue>
#include <string_view>

#include "platform/engine.h"

class Camera;
class Canvas;
class ClipPlayer;
class Image;
class Text;

/// A number on the screen that rises and fades.
class DamageText : public Component {
public:
    static void Describe(Schema<DamageText>& schema);

    void SetData(std::string_view damage, bool isCritical);
    void SetData(int damage) { SetData(std::to_string(damage), false); }

    Callback<> eventCallback;  // it has faded

private:
    void Update() override;

    Ref<Text> damageText;
    float speed = 300.0f;
    Color m_color;
    float moveTime = 0.0f;  // pixels left to rise
};

/// Flashes over the whole screen, each of which is ignored while it is still showing, and ten numbers on the screen.
class DamageHit : public Component {
public:
    static void Describe(Schema<DamageHit>& schema);

    void ShowHitImage(const Color& clolr_);
    void ShowCriticalImage();
    void ShowFinishImage();
    void ShowDamageText(std::string_view damageText, const Vector3& pos, bool isCritical);
    void ShowDamageText(float damageText, const Vector3& pos, bool isCritical);

private:
    void Start() override;

    Ref<Image> ImageHit;
    Ref<ClipPlayer> aniHit;
    Ref<ClipPlayer> aniFinish;
    Ref<ClipPlayer> aniCritical;
    Ref<DamageText> damagetext;
    Ref<Canvas> canvas;
    Ref<Camera> m_camera;
    std::queue<Ref<DamageText>> queueDamageText;
};
