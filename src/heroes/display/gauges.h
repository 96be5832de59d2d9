#pragma once

#include "foundation/base/scene_component.h"

class Camera;
class Canvas;
class Image;
class Text;

/// A bar of any size, with its numbers written on it if wanted.
class HpBar : public Component {
public:
    static void Describe(Schema<HpBar>& schema);

    void Init(float startheight, float sizeWidth, float sizeHeight, bool istext);
    void SetHp(float hp, float maxHp);

private:
    Ref<Image> BackImage;
    Ref<Image> m_imageHp;
    Ref<Text> Hptext;
    Ref<RectTransform> m_Tr;
};

/// A gauge that fills above a point of the world.
class CastGauge : public SceneComponent {
public:
    static void Describe(Schema<CastGauge>& schema);

    void InitGauage();
    /// Call it every frame; returns how full it is. `castTime` is the share that fills in a second.
    float ShowCastGauage(const Vector3& position, float castTime);

private:
    Ref<Image> fill;
    Ref<Canvas> cavarsRect;
    Ref<Camera> m_camera;
};
