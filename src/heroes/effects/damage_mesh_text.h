#pragma once

#include <string_view>

#include "foundation/base/scene_component.h"

class Camera;
class TextMesh;

/// A pooled number or word that leaps up from a hit, then falls and fades.
class DamageMeshText : public SceneComponent {
public:
    static void Describe(Schema<DamageMeshText>& schema);
    void Validate() const override;

    void NewSetUp(const Vector3& pos, const Quaternion& rot, std::string_view damageAmount, bool isCritical);
    // These two keep the size of the last use, and are not lifted.
    void SetUp(const Vector3& pos, std::string_view strText);
    void SetUp(const Vector3& pos, float damage, bool IsCri);
    /// Goes back into the pool at once.
    void OnHide();

private:
    void Update() override;
    void LateUpdate() override;

    /// Rising from a monster, a number may not hide the heroes, an older number nor the counters of the fight: it steps
    /// up or down the screen off them.
    void KeepOffHeroes();
    Ref<TextMesh> Mesh();
    void Show(const Vector3& pos, std::string_view text, const Color& color, int order);

    static inline uint64_t shownCount = 0;
    static inline int sortingOrder = 0;  // rises with every number, so that a newer one is drawn over the older

    Ref<TextMesh> textMesh;
    int sortOrder = 0;
    uint64_t m_shown = 0;  // of `shownCount`: a newer number steps off the older ones
    float disappearTimer = 0.0f;
    Color textColor;
    float DISAPPEAR_TIMER_MAX = 0.0f;
    Vector3 moveVector;
    Vector3 moveVectorDown;
    Ref<Camera> m_camera;
};
