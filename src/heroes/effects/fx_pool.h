#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "foundation/base/scene_singleton.h"

class Camera;
class DamageMeshText;
class FxAim;
class FxChainLightning;
class FxShadowHoll;
class HomingEffect;
class MissileSpawner;
class ThrowRock;

/// Hands out the effects, aim markers and damage numbers of a battle scene, and takes them back when they end.
class Fx_Pool : public SceneSingleton<Fx_Pool> {
public:
    /// A kind's name is the name of its template. `Max` also stands for no effect.
    // clang-format off
    enum class EffectType {
        Fx_FireBall, Fx_SlashLastSpark, PoisonExplosions, Tornado, Fx_HitBlood, DieBlood, Fx_P_LightningBlast, HitBox,
        Fx_Charge, Fx_pAura, HitBlock, AimLine, Fx_WaveSmash, AimCircle, Fx_AimShardRock, ToonLevelUp, Fx_GroundRock,
        Fx_ArrowShower, Fx_FireShooting, Fx_Arrow, Fx_HitRed, Line_AirBorn, Fx_FireFalme, Fx_Poision_Plane,
        Fx_GroundCrack, Fx_ArrowLightning, Fx_Stun, Fx_HitBLock, Fx_MonGen, Fx_AttackHit, Fx_PImpactJump, Fx_P_Smash,
        Fx_Swirl_Fast, Fx_Swirl_Long, AimCircleBoss, Fx_ArrowShelling, Fx_LightningDome, Fx_ShardDark,
        Fx_FireWallHalfCircle, Fx_Death, Fx_P_FireBlast, Fx_TrapArrow, Fx_Poison_Debuff, Fx_Explosion, Fx_AimExplos,
        Fx_freezing, Fx_AuraMagic, Fx_FireWallCircle, Fx_AttackVamp, Fx_Bleeding, Fx_MoveSmoke, Fx_HitBlue,
        Fx_ShardRock, Fx_RockDust, Fx_FirePoison, Fx_Heal, Fx_PortalRund, Fx_FireBlast, Fx_Gunshot, Fx_FireShard,
        Fx_VerticalRock, Fx_P_Lightning, Fx_HellFire, Fx_FireColumn, Fx_AttackHitKatana, Fx_VerticalRockSmall,
        Fx_ThrowLight, Fx_HitFlash, ToonStun, ToonCritical, Fx_MagicMissile, Fx_SwordTwist, Fx_Victory, Fx_FireMeteor,
        Fx_MagicSword, Fx_AishaArrow, ToonJobSkill, Fx_Buff_Shield, Fx_Buff_Power, Fx_StraightFire,
        Fx_StraightLighting, Fx_FireRain, Fx_FreezeExplosion, Fx_SHIELD_FIRE, Fx_IceMissile, Fx_FireMissile,
        Fx_SplashFire, Fx_HitViolet, Fx_ArrowStorm, Fx_AishaArrowIce, Fx_AishaArrowFire, Fx_Buff_Fire, Fx_Buff_Ice,
        Fx_Buff_Lighting, Fx_HitWhite, Fx_Buff_Storm, Fx_SplashLightning, Fx_SplashStorm, Fx_SplashEarth,
        Fx_SplashIce, Fx_Thorn, Fx_SHIELD_ICE, Fx_SHIELD_LIGHTING, Fx_SHIELD_WIND, Fx_GIANTATK, Fx_SwordTwistIce,
        Fx_SwordTwistLightning, Fx_HitImpact, Fx_SpearICE, Fx_MeteorShower, Fx_ArrowStormShot, Max,
    };
    // clang-format on
    enum class eFxAimType { AimLineCustom, AimCircleCustom, AimHalfCircleCustom, PowerDraw, Max };

    /// A kind with the address of its template, for tools that list them.
    struct FxEffct {
        explicit FxEffct(EffectType kind);

        std::string Name;
        EffectType eFx_Name;
    };

    static constexpr std::string_view sPath = "effects/{0}";

    /// Why nothing in the game ever shows the kind, for the few that only a table of their family or a routine that
    /// nothing starts names; else empty.
    static std::string_view NeverShown(EffectType type);

    static void Describe(Schema<Fx_Pool>& schema);
    void Validate() const override;

    /// An instance for the caller to place and activate. Empty while the kind has no template.
    Ref<SceneObject> GetActiveEffect(EffectType type);
    /// The same, placed unturned and activated.
    Ref<SceneObject> GetActiveEffect(EffectType type, const Vector3& pos);
    /// The same, placed, turned and activated.
    Ref<SceneObject> GetActiveEffect(EffectType type, const Vector3& pos, const Quaternion& rotation);
    /// Queues the instance as idle, once; it is not deactivated.
    void AddEffect(EffectType type, Ref<SceneObject> effect);
    /// `AddEffect` for an effect that may also play in a scene without a pool.
    static void GiveBack(EffectType type, Ref<SceneObject> effect);
    /// An inactive copy that belongs to the caller. Empty while the kind has no template.
    Ref<SceneObject> GetInstanceObject(EffectType type);

    /// Shows a ground marker that follows `tr` until its particles end.
    void ActiveAim(eFxAimType type, Ref<Transform> tr, const Vector2& size);
    void ActiveAim(eFxAimType type, Ref<Transform> tr, const Vector3& size);
    void AddAim(eFxAimType type, Ref<FxAim> aim);

    // At most ten texts show at once; further ones are dropped.
    void ActiveDamageTextMesh(const Vector3& pos, int damage, bool IsCritical);
    void ActiveDamageTextMesh(const Vector3& pos, std::string_view damage, bool IsCritical);
    void ActiveDamageTextMesh(const Vector3& pos, std::string_view text);
    void AddDamageText(Ref<DamageMeshText> textMesh);
    /// Takes the numbers in flight off the screen, as a lesson that stops the fight asks.
    void HideDamageTexts();

    void HommingSoul(const Vector3& pos, Ref<Transform> target);
    Ref<SceneObject> IFx_DarkParalysis();
    Ref<ThrowRock> GetThrowRcok();
    void SoulSwordFire(Ref<Transform> tr);

    void Refresh();
    size_t IdleCount(EffectType type) const { return m_dicActiveEffectType.at(static_cast<size_t>(type)).size(); }

    std::vector<FxEffct> listfx;
    Ref<FxChainLightning> chainLighning;
    Ref<FxShadowHoll> fxShadowhole;

private:
    template <class T>
    using ByKind = std::array<T, static_cast<size_t>(EffectType::Max)>;
    template <class T>
    using ByShape = std::array<T, static_cast<size_t>(eFxAimType::Max)>;

    void OnAwake() override;
    void Start() override;

    void LoadTemplate(const std::string& kindName, std::function<void(Ref<SceneObject>)> keep);
    Ref<FxAim> TakeAim(eFxAimType type);

    EffectType effectType = EffectType::Max;
    Ref<SceneObject> Fx_DarkParalysis;
    Ref<HomingEffect> p_Soul;
    Ref<SceneObject> objRunOfPower;
    Ref<DamageMeshText> DamageMesh;
    Ref<MissileSpawner> SoulSword;
    Ref<ThrowRock> throwRock;
    Ref<Camera> m_camera;
    ByKind<std::deque<Ref<SceneObject>>> m_dicActiveEffectType;  // idle instances, oldest first
    ByKind<Ref<SceneObject>> m_dicEffectType;                    // what they are cloned from
    std::deque<Ref<DamageMeshText>> m_queueInActive;
    ByShape<std::deque<Ref<FxAim>>> m_dicActivecAim;
    ByShape<Ref<FxAim>> m_dicAim;
};
