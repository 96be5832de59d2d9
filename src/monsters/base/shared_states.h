/*
 * Supplies monster states as templates on the controller that owns them. MonsterState::Init
 * records the state, restarts the timer and calls Enter; Play then watches that timer or the
 * owner's flags and leaves through Go, and Exit calls Leave. What Enter switches on the owner's
 * collider, agent and animator, Leave or a later state must switch back. The controller keeps one
 * object for each state and enters it again and again, so Enter has to reset whatever belongs to a
 * single visit; only the weights in GuardState carry over on purpose.
 */
#pragma once

// The states that two or all three controllers have in common.

#include "foundation/profile/quest_data.h"
#include "heroes/effects/warning_line.h"
#include "monsters/base/monster_controller.h"
#include "monsters/base/monster_support.h"
#include "monsters/monster_manager.h"
#include "platform/physics/collider.h"

namespace monsters {

/// Rises, then waits for as long as the story holds it.
template <class Owner>
class ReadyState : public MonsterState<Owner> {
public:
    explicit ReadyState(Owner& owner) : MonsterState<Owner>(owner, Owner::State::READY) {}

private:
    static constexpr float kSeconds = 2.0f;

    void Enter() override {
        this->m_Owner.boxCollider->enabled(true);
        this->m_Owner.FaceApro();
        this->animator().Play(AniParam::Ani_Spawn);
    }

    // The timer runs on during the hold: a story that lets go after 5 seconds gives IDLE at once,
    // and one that lets go after 0.5 seconds leaves 1.5 to wait.
    void Play() override {
        if (!this->m_Owner.IsStoryEvent) this->IdleAfter(kSeconds);
    }
};

/// Launched. The fighter's air combo may hold it up, and it then lands stunned.
template <class Owner>
class AirborneState : public MonsterState<Owner> {
public:
    explicit AirborneState(Owner& owner) : MonsterState<Owner>(owner, Owner::State::AIRBORN) {}

protected:
    using MonsterState<Owner>::m_Owner;

    void Enter() override {
        m_Owner.Halt();
        m_Owner.StopSliding();
        this->animator().Play(AniParam::Ani_Idle);
        SetFlying(true);
        _posY = m_Owner._position().y;
        _jumpTime = 0.0f;
        MonsterManager::Instance()->AirBornAdd(&m_Owner);
    }

    // Height follows 6t - 4.9t², which peaks near 1.84 at 0.61 seconds and falls below zero after
    // about 1.22. The first call computes exactly 0, so the strict comparison does not land it at
    // once. Time also runs while the monster is held at kHeldHeight, so one released after 1.22
    // seconds lands immediately.
    void Play() override {
        if (!m_Owner.IsJump) return;
        const float height = _jumpTime * _jumpPower - 0.5f * _gravity * _jumpTime * _jumpTime;
        _jumpTime += Clock::deltaTime();
        isYasuoAttack |= m_Owner.IsYasuoAttack;
        if (m_Owner.IsYasuoAttack) return SetHeight(kHeldHeight);
        SetHeight(std::max(height, 0.0f));
        if (height < 0.0f) this->Go(isYasuoAttack ? Owner::State::STURN : Owner::State::IDLE);
    }

    // Puts the monster back at its starting height before the collider and the agent are turned on
    // again.
    void Leave() override {
        SetHeight(0.0f);
        SetFlying(false);
        MonsterManager::Instance()->AirBornRemove(&m_Owner);
    }

private:
    static constexpr float _gravity = 9.8f;
    static constexpr float _jumpPower = 6.0f;
    static constexpr float kHeldHeight = 1.0f;

    // Clears both hold flags at take-off and at landing, so a hold from one flight cannot stun the
    // monster in the next. The agent is off in between, while SetHeight writes the position
    // directly.
    void SetFlying(bool flies) {
        isYasuoAttack = m_Owner.IsYasuoAttack = false;
        m_Owner.IsJump = flies;
        m_Owner.boxCollider->enabled(!flies);
        this->agent().enabled(!flies);
        this->animator().SetBool("bAirborne", flies);
    }

    // Height counts from where the flight began: with _posY at 2, a height of 1 gives 3.
    void SetHeight(float height) { m_Owner._position({m_Owner._position().x, _posY + height, m_Owner._position().z}); }

    float _posY = 0.0f;
    float _jumpTime = 0.0f;
    bool isYasuoAttack = false;  // it has been held during this flight
};

/// The same with a line to the fighter, which invites his air combo.
template <class Owner>
class MarkedAirborneState : public AirborneState<Owner> {
public:
    using AirborneState<Owner>::AirborneState;

protected:
    void Enter() override {
        AirborneState<Owner>::Enter();
        const Ref<SceneObject> line = Show(Effect::Line_AirBorn, this->m_Owner._position());
        _lineRenderer = line ? line->GetComponent<lineRenderer>() : nullptr;
        DrawLine(1.0f);
        if (_lineRenderer) _lineRenderer->RemoveLine(kLineSeconds);
    }

    void Play() override {
        AirborneState<Owner>::Play();
        // After its time the line is the pool's again, and may be somebody else's.
        if (!this->After(kLineSeconds)) DrawLine(0.5f);
    }

private:
    // Shorter than an unheld flight of about 1.22 seconds, so Play does outlive the line.
    static constexpr float kLineSeconds = 1.0f;

    void DrawLine(float width) {
        const Owner& owner = this->m_Owner;
        if (!_lineRenderer || !owner._trApro) return;
        _lineRenderer->SetData(width, owner._position(), owner._trApro->position() - owner._position());
    }

    Ref<lineRenderer> _lineRenderer;
};

/// Lies on the ground, then gets up.
template <class Owner>
class KnockedDownState : public MonsterState<Owner> {
public:
    explicit KnockedDownState(Owner& owner) : MonsterState<Owner>(owner, Owner::State::STURN) {}

protected:
    void Enter() override {
        this->m_Owner.Halt();
        this->animator().SetBool(AniParam::bSturn, true);
        this->animator().SetTrigger(AniParam::KnockDown);
        IsGetUp = false;
    }

    // One timer serves two phases: 2.5 seconds on the ground, then 1 second of getting up, 3.5 in
    // all. Death is looked at only when the second phase ends.
    void Play() override {
        if (!this->After(IsGetUp ? kGetUpSeconds : sturnTime)) return;
        if (IsGetUp) return this->Go(this->m_Owner.IsDead() ? Owner::State::DIE : Owner::State::IDLE);
        this->animator().SetBool(AniParam::bSturn, false);
        IsGetUp = true;
        this->RestartTimer();
    }

    // The state can be left before Play has cleared bSturn. Resetting the trigger keeps one that
    // was never used from starting a fall later.
    void Leave() override {
        this->animator().SetBool(AniParam::bSturn, false);
        this->animator().ResetTrigger(AniParam::KnockDown);
    }

private:
    static constexpr float sturnTime = 2.5f;
    static constexpr float kGetUpSeconds = 1.0f;

    bool IsGetUp = false;
};

/// Burns in the fighter's column of fire.
template <class Owner>
class FireColumnState : public MonsterState<Owner> {
public:
    explicit FireColumnState(Owner& owner) : MonsterState<Owner>(owner, Owner::State::FIRECOLUMN) {}

private:
    static constexpr int kHits = 6;
    static constexpr float kSecondsBetweenHits = 0.25f;
    static constexpr float kAttackShare = 0.2f;

    void Enter() override {
        this->m_Owner.Flinch();
        this->m_Owner.Halt();
        m_hitCount = kHits;
        Show(Effect::Fx_FireColumn, this->m_Owner._position());
    }

    // The first hit comes 0.25 seconds after entry and the sixth after at least 1.5. With an
    // AttackDamage of 100 each asks for 20, or 120 in all. The timer restarts from the call that
    // hits, so late frames lengthen the burn but never drop a hit.
    void Play() override {
        if (m_hitCount <= 0) return this->Go(Owner::State::IDLE);
        if (!this->After(kSecondsBetweenHits)) return;
        this->RestartTimer();
        --m_hitCount;
        this->m_Owner.OnHitOne(kAttackShare * UserData::AttackDamage(), kFighterAgro);
    }

    int m_hitCount = 0;
};

// Faces the fighter, stops the walk and blocks for the seconds given to the constructor, then
// idles.
template <class Owner>
class BlockState : public MonsterState<Owner> {
public:
    BlockState(Owner& owner, float seconds) : MonsterState<Owner>(owner, Owner::State::BLOCK), m_seconds(seconds) {}

private:
    void Enter() override {
        this->m_Owner.FaceApro();
        this->m_Owner.ShowWalk(false);
        this->animator().SetTrigger(AniParam::Block);
    }

    void Play() override { this->IdleAfter(m_seconds); }

    float m_seconds;
};

/// Circles the fighter in spells. Each spell that it adds makes it likelier to stop, for the rest of its life.
template <class Owner>
class GuardState : public MonsterState<Owner> {
public:
    explicit GuardState(Owner& owner) : MonsterState<Owner>(owner, Owner::State::GUARD) {}

protected:
    virtual typename Owner::State Next() const { return Owner::State::IDLE; }

private:
    static constexpr float kRange = 3.5f;
    static constexpr float kEliteRange = 4.0f;
    static constexpr int kImpatience = 10;

    void Enter() override {
        this->m_Owner.ShowWalk(true);
        delayTime = Utility::RandValue(0.5f, 1.25f);
        direction = Utility::RandValue(0, 2);
    }

    void Play() override {
        Owner& owner = this->m_Owner;
        if (!this->After(delayTime)) {
            // DistanceApro is a squared distance, hence the root before it is compared with a
            // range in plain units.
            const bool isNear = std::sqrt(owner.DistanceApro()) < (owner.IsElite() ? kEliteRange : kRange);
            return isNear ? owner.CircleApro(direction) : this->Go(Owner::State::MOVE);
        }
        // The weights start at 50 to 50; one more spell makes them 50 to 60, about 55 percent to
        // stop, and the next 50 to 70, about 58. The new spell reuses delayTime but swaps
        // direction between 0 and 1.
        if (Utility::Probability(AttackRand) == 1) return this->Go(Next());
        AttackRand[1] += kImpatience;
        direction = 1 - direction;
        this->RestartTimer();
    }

    void Leave() override { this->m_Owner.ShowWalk(false); }

    float delayTime = 0.0f;
    int direction = 0;
    std::array<int, 2> AttackRand{50, 50};  // to go on, to stop
};

/// Falls, and after a while pays out once.
template <class Owner>
class DeathState : public MonsterState<Owner> {
public:
    explicit DeathState(Owner& owner) : MonsterState<Owner>(owner, Owner::State::DIE) {}

protected:
    using MonsterState<Owner>::m_Owner;

    virtual void PayOut() = 0;

    void Enter() override {
        // Entry may come with HP left: 30 becomes 0, while -5 stays as it is.
        m_Owner.HP = std::min(m_Owner.HP, 0.0f);
        m_Owner.Halt();
        m_Owner.StopSliding();
        m_Owner.SetInActiveHpGuage();
        m_Owner.boxCollider->enabled(false);
        this->agent().enabled(false);
        this->animator().applyRootMotion(true);
        this->animator().SetFloat(AniParam::fDie, DrawVariant(kFalls));
        this->animator().SetBool("bLying", m_Owner.IsStun());
        this->animator().SetTrigger(AniParam::Die);
        m_Owner.Die();
        MonsterManager::Instance()->ActiveRemove(&m_Owner);
        m_Owner.IsLast = false;
        if (m_Owner._position().y > 0.0f) m_Owner._position(math::Flat(m_Owner._position()));
        Sound("monsterDeath");
        m_hasPaid = false;
    }

    // The conditional yields the counter itself, so the increment changes one of the two. Neither
    // Enter nor Play calls this; it is there for derived classes.
    void CountKill() {
        ++(m_Owner.IsElite() ? QuestData::EliteCount : QuestData::MonsterCount);
        ++InGameManager::Instance()->MonsterKill;
    }

private:
    static constexpr float kSeconds = 1.25f;
    static constexpr int kFalls = 4;

    void Play() override {
        // The exchange runs only once the time is up, and sets the flag before PayOut is called.
        // Enter clears it, so a monster that is revived and dies again pays again.
        if (this->After(kSeconds) && !std::exchange(m_hasPaid, true)) PayOut();
    }

    // The collider stays disabled here; ReadyState, for one, enables it on entry.
    void Leave() override { this->animator().applyRootMotion(false); }

    bool m_hasPaid = false;
};

}  // namespace monsters
