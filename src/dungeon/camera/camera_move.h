#pragma once

#include "platform/engine.h"

class AproPlayer;
class BoxCollider;
class Camera;
class RenderPipeline;

/// The game camera: follows a target in one of six views, shakes, and applies the picture settings. It moves only when
/// the HUD or a cut-scene asks it to.
class CameraMove : public Component {
public:
    enum class CameraView { Normal, BoundBoxView, TopForward, SideRight, ForwardSide, BottomForward };

    /// The bound-box view's height, distance behind the target and steepest pitch.
    struct CameraSetting {
        static void Describe(Schema<CameraSetting>& schema);

        float fY = 0.0f;
        float fZ = 0.0f;
        float RotX = 0.0f;
    };

    /// The follow offsets and the rotation of any other view.
    struct ViewPreset {
        static void Describe(Schema<ViewPreset>& schema);

        float fX = 0.0f;
        float fY = 0.0f;
        float fZ = 0.0f;
        float RotX = 0.0f;
        Vector3 vAngle;
    };
    using CameraSettingQuarterview = ViewPreset;
    using CameraSettingTopForward = ViewPreset;
    using CameraSettingSide = ViewPreset;
    using CameraSettingFowordSide = ViewPreset;
    using CameraSettingBottomForward = ViewPreset;

    static void Describe(Schema<CameraMove>& schema);

    Ref<Camera> MainCamera() const { return m_camera; }
    CameraView view() const { return eCameraView; }

    /// Also stores the setting.
    void SetRenderScale(float Value);
    void SetBloom(bool isActive);
    void SetFog(bool isActive);
    /// Does not change the view.
    void SetBound(Ref<BoxCollider> col);
    void Init(Ref<AproPlayer> player);
    void SetTarget(Ref<Transform> target) { Target = target; }
    Ref<Transform> target() const { return Target; }

    void SetQuarterView();
    void SetTopForword() { Apply(cameraTopForward, CameraView::TopForward); }
    void SetSideRightView() { Apply(cameraSettingSide, CameraView::SideRight); }
    void SetForwardView() { Apply(cameraSettingFowrodSide, CameraView::ForwardSide); }
    void SetBottomForward() { Apply(cameraBottomForword, CameraView::BottomForward); }
    /// The bound-box view has no preset to apply, and is ignored.
    void SetView(CameraView view);
    void UpdateSettngCamera() { SetView(eCameraView); }
    /// Turns to face up the level, and keeps the offsets.
    void SetTopForwardCamera();

    /// One follow step. While it frames something other than the fighter, it keeps the heroes out of the areas last
    /// given to `KeepHeroesOutOf`.
    void UpdateMove();
    /// Screen areas, as the interface's buttons, under which a cut-in must not leave the heroes.
    void KeepHeroesOutOf(std::vector<Rect> areas) { m_keepOut = std::move(areas); }
    /// Moves at once so that the heroes stand clear of `areas`, for a lesson that holds the game still while it points
    /// at the interface. The follow takes it back once the game goes on.
    void Reframe(const std::vector<Rect>& areas);
    /// Jumps to its place above the target.
    void UpdateOpening();
    /// Ignored while a shake is running.
    void Shake(float duration, float amount);

    Vector3 getWorldScreenPos(Ref<Transform> tr) const { return getWorldScreenPos(tr->position()); }
    Vector3 getWorldScreenPos(const Vector3& pos) const;
    Vector3 getWordToViewPoint(const Vector3& pos) const;
    Vector3 getViewportToWorldPoint(const Vector3& pos) const;

    void SetResolution();
    void OnSetting();
    void OnReset();

    Ref<Transform> Target;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Apply(const ViewPreset& preset, CameraView view);
    void FollowInBox();
    /// While it frames something other than the fighter, the move from `aim` that keeps the heroes clear of the
    /// buttons.
    Vector3 CutInMove(const Vector3& aim) const;
    /// How far to move from `from` so that the heroes stand out of `areas`: along the floor, as little as will do.
    Vector3 ClearingMove(const Vector3& from, const std::vector<Rect>& areas) const;
    Routine ShakeCoroutine();

    CameraView eCameraView = CameraView::Normal;
    Ref<SceneObject> MkGlow;
    Ref<RenderPipeline> renderAsset;
    Ref<Camera> m_camera;
    float X = -3.5f;  // it aims for (target.x - X, Y, target.z - Z)
    float Y = 14.0f;
    float Z = 7.0f;
    float RotX = 70.0f;  // the pitch that the normal view turns up to
    float moveDamping = 10.0f;
    float rotDamping = 25.0f;  // degrees a second
    CameraSetting cameraSetting;
    CameraSettingQuarterview cameraSettingQuarter;
    CameraSettingFowordSide cameraSettingFowrodSide;
    CameraSettingSide cameraSettingSide;
    CameraSettingBottomForward cameraBottomForword;
    CameraSettingTopForward cameraTopForward;
    Ref<BoxCollider> boxCol;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    Vector3 curEeulerAngle;
    float fduration = 0.0f;
    float famount = 0.0f;
    bool isShake = false;
    Vector3 minBound;
    Vector3 maxBound;
    Ref<Transform> m_transform;
    std::vector<Rect> m_keepOut;
};
