#pragma once

#include <vector>

#include "foundation/base/scene_component.h"

class ClipPlayer;
class ColorEffect;
class DissolveEffect;
class Image;
class Text;
struct Sprite;

/// A stage on the story's map.
class StageIcon : public Component {
public:
    static void Describe(Schema<StageIcon>& schema);

    void UpdateData(int index);
    /// Call it every frame: it lights the icon a little more, and runs `callback` once it is fully lit.
    void UIEffectStat(const Callback<>& callback);
    /// Where the marker stops.
    Vector3 GetCurPos() const { return m_trStagePos->position(); }

private:
    Ref<Image> Icon;
    std::vector<Asset<Sprite>> sprites;
    Asset<Sprite> clearIcon;
    Ref<ColorEffect> UIeffect;
    Ref<DissolveEffect> UIDissolve;
    Ref<Transform> m_trStagePos;
    Ref<Text> textStageNum;
    Color clearColor;
};

/// The marker that walks the map.
class PlayerIcon : public SceneComponent {
public:
    static void Describe(Schema<PlayerIcon>& schema);

    void PlayMove();
    void MoveEnd();

private:
    Ref<ClipPlayer> m_animation;
};
