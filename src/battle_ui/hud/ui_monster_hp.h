#pragma once

#include <array>

#include "foundation/base/scene_component.h"

class UIFillAmount;

/// The bar above a monster.
class UIMonsterHP : public SceneComponent {
public:
    static void Describe(Schema<UIMonsterHP>& schema);

    /// Chooses the style: 0 for ordinary monsters, 1 for elites and bosses.
    void StartPos(int index);
    void SetFillAmount(float value);
    void SetPos(Ref<Transform> tr) { SetPos(tr->position()); }
    void SetPos(const Vector3& pos);

private:
    std::array<Ref<UIFillAmount>, 2> FillAmount;
    int m_indxe = 0;
};
