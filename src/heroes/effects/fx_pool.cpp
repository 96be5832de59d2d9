/*
 * Lends out effects, aims and damage texts and takes them back for reuse. `Start` loads one
 * template for each kind and shape through the asset manager. A request takes the oldest idle
 * instance from that kind's queue, and effects and aims clone the template when none is idle.
 * Instances come back through `AddEffect`, `AddAim` and `AddDamageText`, mostly as they are
 * disabled. Souls, rocks and swords bypass these queues.
 */
#include "heroes/effects/fx_pool.h"

#include <algorithm>

#include "foundation/base/asset_manager.h"
#include "foundation/device/sound_manager.h"
#include "heroes/effects/damage_mesh_text.h"
#include "heroes/effects/fx_aim.h"
#include "heroes/effects/fx_chain_lightning.h"
#include "heroes/effects/fx_shadow_holl.h"
#include "heroes/projectiles/missile_spawner.h"
#include "monsters/boss/throw_rock.h"
#include "platform/effects/homing_effect.h"
#include "platform/render/camera.h"

namespace {

constexpr int kDamageTexts = 10;

// The enumerator's name is part of the address, so renaming a kind also changes which asset is
// loaded.
std::string AddressOf(const std::string& kindName) {
    return fmt::format(Fx_Pool::sPath, kindName);
}

template <class Kind>
bool IsReal(Kind kind) {
    // Guards the array lookups: `Max` and values outside the range have no slot.
    return kind >= Kind{} && kind < Kind::Max;
}

/// Empty when none is idle. An instance that its last user has switched on again is skipped; it comes back when it
/// ends.
template <class T>
Ref<T> TakeOldest(std::deque<Ref<T>>& idle) {
    while (!idle.empty()) {
        const Ref<T> oldest = idle.front();
        idle.pop_front();
        // A destroyed instance tests false and is dropped from the queue in the same way.
        if (oldest && !oldest->transform()->object()->activeSelf()) return oldest;
    }
    return nullptr;
}

/// What the pool clones from stays out of use, so that no clone is made of an effect in mid-flight.
template <class T>
void Enqueue(std::deque<Ref<T>>& idle, Ref<T> instance, Ref<T> original) {
    // The search keeps an instance from being queued twice, which could hand one object to two
    // users. Repeated returns are normal, as when `fx::End` gives an effect back and its
    // `OnDisable` does so again.
    if (instance != original && std::find(idle.begin(), idle.end(), instance) == idle.end()) idle.push_back(instance);
}

}  // namespace

Fx_Pool::FxEffct::FxEffct(EffectType kind) : Name(AddressOf(EnumName(kind))), eFx_Name(kind) {}

// Returns the reason why a kind is not shown, or an empty view for the other kinds.
std::string_view Fx_Pool::NeverShown(EffectType type) {
    // The field effect flashes each splash kind in its colour, but the shield passives choose only the other four.
    if (type == EffectType::Fx_SplashEarth) return "an earth splash that the field effect knows and no passive chooses";
    if (type == EffectType::Fx_Victory)
        return "shown only by the wave dungeon's clearing routine, which nothing starts";
    if (type == EffectType::Fx_GroundCrack) return "shown only where an arcing shot lands, and nothing fires one";
    return {};
}

void Fx_Pool::Describe(Schema<Fx_Pool>& schema) {
    schema.Optional("effectType", &Fx_Pool::effectType);
    schema.Required("Fx_DarkParalysis", &Fx_Pool::Fx_DarkParalysis);
    schema.Required("p_Soul", &Fx_Pool::p_Soul);
    schema.Required("chainLighning", &Fx_Pool::chainLighning);
    schema.Optional("objRunOfPower", &Fx_Pool::objRunOfPower);
    schema.Required("DamageMesh", &Fx_Pool::DamageMesh);
    schema.Required("fxShadowhole", &Fx_Pool::fxShadowhole);
    schema.Required("SoulSword", &Fx_Pool::SoulSword);
    schema.Required("throwRock", &Fx_Pool::throwRock);
}

void Fx_Pool::Validate() const {
    for (const auto kinds : {Enumerators<EffectType>(), Enumerators<eFxAimType>()}) {
        // Leaves out the last enumerator, `Max`, which is a bound and has no template. It must
        // stay last in both enums.
        for (const Enumerator& kind : kinds.first(kinds.size() - 1)) {
            if (!content::Exists<SceneObject>(AddressOf(kind.name)))
                Reject(fmt::format("{} has no template", kind.name));
        }
    }
}

void Fx_Pool::OnAwake() {
    // A lone pool finds just itself. A second one finds two and destroys its own object, so the
    // first stays in charge.
    if (scene::FindComponents<Fx_Pool>().size() != 1) Destroy(object());
}

void Fx_Pool::Start() {
    for (size_t kind = 0; kind < m_dicEffectType.size(); ++kind) {
        LoadTemplate(EnumName(static_cast<EffectType>(kind)),
                     [this, kind](Ref<SceneObject> clone) { m_dicEffectType[kind] = clone; });
    }
    for (size_t shape = 0; shape < m_dicAim.size(); ++shape) {
        LoadTemplate(EnumName(static_cast<eFxAimType>(shape)),
                     [this, shape](Ref<SceneObject> clone) { m_dicAim[shape] = clone->GetComponent<FxAim>(); });
    }
    // The whole stock of texts: unlike effects, they are not cloned on demand later.
    for (int i = 0; i < kDamageTexts; ++i) m_queueInActive.push_back(Instantiate(DamageMesh, {.parent = transform()}));
    m_camera = Camera::Main();
}

void Fx_Pool::LoadTemplate(const std::string& kindName, std::function<void(Ref<SceneObject>)> keep) {
    AssetManager::Instance()->Load<SceneObject>(
        AddressOf(kindName), Bind(this, [this, kindName, keep](Ref<SceneObject> asset) {
            // The slot then stays empty, and requests for this kind return null.
            if (!asset) return Log::Debug("Null Data ------------>{}", kindName);
            // Active for a moment: that first enable sets `IsCreate`, which every later clone inherits.
            const Ref<SceneObject> clone = Instantiate(asset, {.parent = transform()});
            // Must come before the switch-off. Disabling can give the clone back to the pool, and
            // `Enqueue` refuses it only if the slot already names it as the original; otherwise
            // the template itself would be lent out.
            keep(clone);
            clone->SetActive(false);
        }));
}

Ref<SceneObject> Fx_Pool::GetActiveEffect(EffectType type) {
    if (!IsReal(type)) return nullptr;
    const auto kind = static_cast<size_t>(type);
    // The instance is returned inactive, whether reused or cloned from the inactive template. The
    // caller places it and switches it on, as the overload with a position does.
    if (const Ref<SceneObject> idle = TakeOldest(m_dicActiveEffectType[kind])) return idle;
    const Ref<SceneObject> original = m_dicEffectType[kind];
    // A slot that was filled but whose template no longer exists gives a bare new object named
    // after the kind. A slot that was never filled gives null.
    if (!original) return original.assigned() ? scene::Create(EnumName(type)) : nullptr;
    return Instantiate(original, {.parent = transform()});
}

Ref<SceneObject> Fx_Pool::GetActiveEffect(EffectType type, const Vector3& pos) {
    return GetActiveEffect(type, pos, math::kIdentity);
}

Ref<SceneObject> Fx_Pool::GetActiveEffect(EffectType type, const Vector3& pos, const Quaternion& rotation) {
    const Ref<SceneObject> effect = GetActiveEffect(type);
    if (!effect) return nullptr;
    // Placed before it is enabled, so that whatever starts on enable starts at the right spot and
    // not where the last use ended.
    effect->transform()->position(pos);
    effect->transform()->rotation(rotation);
    effect->SetActive(true);
    return effect;
}

void Fx_Pool::AddEffect(EffectType type, Ref<SceneObject> effect) {
    const auto kind = static_cast<size_t>(type);
    if (IsReal(type)) Enqueue(m_dicActiveEffectType[kind], effect, m_dicEffectType[kind]);
}

void Fx_Pool::GiveBack(EffectType type, Ref<SceneObject> effect) {
    // Effects call this from `OnDisable`, which may run when the pool is already gone.
    // `Instance_noneCreate` then gives null and the return is skipped, where `Instance` could
    // bring up a new pool.
    if (const Ref<Fx_Pool> pool = Instance_noneCreate()) pool->AddEffect(type, effect);
}

Ref<SceneObject> Fx_Pool::GetInstanceObject(EffectType type) {
    const Ref<SceneObject> original = IsReal(type) ? m_dicEffectType[static_cast<size_t>(type)] : nullptr;
    // Makes a new clone at each call, outside the queues and without the pool as parent. It is
    // inactive like its template.
    return original ? Instantiate(original) : nullptr;
}

Ref<FxAim> Fx_Pool::TakeAim(eFxAimType type) {
    if (!IsReal(type)) return nullptr;
    const auto shape = static_cast<size_t>(type);
    // Same scheme as for effects, but the queue holds the `FxAim` component, which `SetAim` later
    // enables and `OnDisable` returns.
    if (const Ref<FxAim> idle = TakeOldest(m_dicActivecAim[shape])) return idle;
    return m_dicAim[shape] ? Instantiate(m_dicAim[shape], {.parent = transform()}) : nullptr;
}

void Fx_Pool::ActiveAim(eFxAimType type, Ref<Transform> tr, const Vector2& size) {
    if (const Ref<FxAim> aim = TakeAim(type)) aim->SetAim(tr, size);
}

void Fx_Pool::ActiveAim(eFxAimType type, Ref<Transform> tr, const Vector3& size) {
    if (const Ref<FxAim> aim = TakeAim(type)) aim->SetAim(tr, size);
}

void Fx_Pool::AddAim(eFxAimType type, Ref<FxAim> aim) {
    const auto shape = static_cast<size_t>(type);
    if (IsReal(type)) Enqueue(m_dicActivecAim[shape], aim, m_dicAim[shape]);
}

void Fx_Pool::ActiveDamageTextMesh(const Vector3& pos, int damage, bool IsCritical) {
    ActiveDamageTextMesh(pos, std::to_string(damage), IsCritical);
}

void Fx_Pool::ActiveDamageTextMesh(const Vector3& pos, std::string_view damage, bool IsCritical) {
    const Ref<DamageMeshText> idle = TakeOldest(m_queueInActive);
    // With all ten texts in use, a further number is simply not shown.
    if (!idle) return;
    // Looked up again when the camera kept from `Start` is missing or has been destroyed.
    if (!m_camera) m_camera = Camera::Main();
    idle->NewSetUp(pos, m_camera->transform()->rotation(), damage, IsCritical);
}

void Fx_Pool::ActiveDamageTextMesh(const Vector3& pos, std::string_view text) {
    if (const Ref<DamageMeshText> idle = TakeOldest(m_queueInActive)) idle->SetUp(pos, text);
}

void Fx_Pool::HideDamageTexts() {
    // A text that is already waiting is not queued a second time, because `Enqueue` finds it
    // there.
    for (const Ref<DamageMeshText>& text : GetComponentsInChildren<DamageMeshText>()) text->OnHide();
}

void Fx_Pool::AddDamageText(Ref<DamageMeshText> textMesh) {
    Enqueue(m_queueInActive, textMesh, DamageMesh);
}

void Fx_Pool::HommingSoul(const Vector3& pos, Ref<Transform> target) {
    // There is one `p_Soul` for all calls, so a new call takes it from a flight still under way.
    // It is stopped, moved and given its target before it is enabled and run.
    p_Soul->Stop();
    p_Soul->transform()->position(pos);
    p_Soul->Target(target);
    p_Soul->object()->SetActive(true);
    p_Soul->Run();
    SoundManager::Instance()->PlaySound("Soul Crystal");
}

Ref<SceneObject> Fx_Pool::IFx_DarkParalysis() {
    // A new clone at each call, with no parent and no queue to return to.
    return Instantiate(Fx_DarkParalysis);
}

Ref<ThrowRock> Fx_Pool::GetThrowRcok() {
    return Instantiate(throwRock, {.parent = transform()});
}

void Fx_Pool::SoulSwordFire(Ref<Transform> tr) {
    SoulSword->CreateSword(tr);
}

void Fx_Pool::Refresh() {
    // Emptied first, so that repeated calls leave one entry for each kind.
    listfx.clear();
    for (size_t kind = 0; kind < m_dicEffectType.size(); ++kind) listfx.emplace_back(static_cast<EffectType>(kind));
}
