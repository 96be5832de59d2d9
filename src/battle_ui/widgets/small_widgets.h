#pragma once

#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/text.h"

class ClipPlayer;
struct PointerEvent;

/// A text that can be kept from wrapping at its spaces.
class UIText : public Text {
public:
    static void Describe(Schema<UIText>& schema);

    using Text::text;
    void text(std::string_view value) override;

private:
    bool m_DisableWordWrap = false;
};

/// A text that rises from a point and is then hidden.
class UIToastMessage : public Component {
public:
    static void Describe(Schema<UIToastMessage>& schema);

    void ShowToast(std::string_view message, const Vector3& pos);

private:
    Ref<Text> text;
};

/// Passes the events of a clip on to callbacks.
class UIAnimationEvent : public Component {
public:
    static void Describe(Schema<UIAnimationEvent>& schema);

    void AniPlay(Callback<> callback);
    void OnAniUpdate() { eventUpdate(); }
    void OnEventEnd() { eventEnd(); }

    Callback<> eventEnd;

private:
    void Awake() override;

    Ref<ClipPlayer> m_ani;
    Callback<> eventUpdate;
};

/// Bobs its object up and down.
class UIArrowUpDown : public Component {
public:
    static void Describe(Schema<UIArrowUpDown>& schema);

private:
    void Update() override;

    float speed = 1.0f;
    float length = 1.0f;
    float runningTime = 0.0f;
    float yPos = 0.0f;
};

/// A graphic whose shape and picture come from callbacks.
class UIPopulateMesh : public Graphic {
public:
    static void Describe(Schema<UIPopulateMesh>& schema) {
        schema.Inherit<Graphic>();
        schema.NeverPlaced("only a developer's navigation view draws with it");
    }
    Asset<Sprite> mainTexture() const override { return GetTexture ? GetTexture() : m_Texture; }
    void texture(Asset<Sprite> value);
    void RefreshMap() { SetVerticesDirty(); }

    std::function<Asset<Sprite>()> GetTexture;
    Callback<VertexBuilder&> PopulateMesh;

private:
    void OnPopulateMesh(VertexBuilder& builder) override { PopulateMesh(builder); }

    Asset<Sprite> m_Texture;
};

/// One dot of a drawn gesture, with the line to the next.
class SkillDot : public Component {
public:
    static void Describe(Schema<SkillDot>& schema);

    Ref<RectTransform> line;
    Ref<Transform> Dot;
};

/// Lays a chain of dots under the finger, while the game runs in slow motion.
class UI_TouchDrag : public Component {
public:
    static void Describe(Schema<UI_TouchDrag>& schema);

    void Drag(const PointerEvent& pointer);
    void DragEnd();

private:
    void OnDisable() override { m_slow.Release(); }
    void DragCurrentPointer();
    void PlaceDot(const Vector3& at);

    Ref<RectTransform> line;  // gives the lines their width
    std::vector<Ref<SkillDot>> Dot;
    Vector3 DotVec;
    bool IsFirst = false;
    float lineDistance = 100.0f;
    size_t DotIndex = 0;
    size_t DotPrvIndex = 0;
    Vector3 FirstPos;
    Ref<Canvas> cavas;
    bool isUpdate = false;
    TimeHold m_slow;  // while the finger drags
};

/// Marks the place of a frame counter.
class FPS_UI : public Component {
public:
    static void Describe(Schema<FPS_UI>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("it has no behaviour, and the game shows no frame counter");
    }

private:
    float deltaTime = 0.0f;
};

/// Marks a button of a grid.
class UIGridBtn : public Component {
public:
    static void Describe(Schema<UIGridBtn>& schema) {
        schema.Inherit<Component>();
        schema.NeverPlaced("it has no fields and does nothing");
    }
};
