#pragma once

#include <string_view>
#include <vector>

#include "heroes/effects/fx_pool.h"

class AproPlayer;
class Monster;

/// What the effects, projectiles and hazards have in common.
namespace fx {

using Kind = Fx_Pool::EffectType;

// The `Agro` of a hit.
inline constexpr int kByApro = 0;
inline constexpr int kByAisha = 1;

Ref<AproPlayer> Player();
void PlaySound(std::string_view name);
/// Empty unless the object is tagged as a monster and is one.
Ref<Monster> MonsterOn(Ref<SceneObject> object);
/// The living monsters among the first `most` colliders in the sphere.
std::vector<Ref<Monster>> MonstersNear(const Vector3& center, float radius, int most,
                                       LayerMask mask = LayerMask::Of({"Monster"}));
/// Shows a pooled effect so high above the component's object.
void Flash(Kind kind, const Component& at, float height);
/// For an effect that ends by itself rather than by being disabled.
void End(Kind kind, const Component& effect);
/// Rejects a component on a kind's template that would give itself back as another kind.
void CheckKind(Kind kind, const Component& effect);

}  // namespace fx
