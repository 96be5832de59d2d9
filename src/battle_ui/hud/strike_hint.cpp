#include "battle_ui/hud/strike_hint.h"

#include "heroes/apro/apro_player.h"
#include "heroes/input/character_move_joy_stick.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"

namespace {

constexpr float kAmongMetres = 4.0f;  // a little beyond the reach of his sword, where blows come at him

bool IsStriking(AproPlayer::PlayerState state) {
    return state == AproPlayer::PlayerState::ATTACK || state == AproPlayer::PlayerState::FINISH;
}

bool MonsterNear(const AproPlayer& apro) {
    const Ref<MonsterManager> monsters = MonsterManager::Instance_noneCreate();
    if (!monsters || !monsters->IsBattle) return false;
    return std::ranges::any_of(monsters->listMons(), [&apro](const Ref<Monster>& monster) {
        return monster && monster->HP > 0.0f &&
               math::SqrLength(math::Flat(monster->transform()->position() - apro._position())) <
                   kAmongMetres * kAmongMetres;
    });
}

}  // namespace

bool StrikeHint::Due(const AproPlayer& apro, const CharacterMoveJoyStick& stick, float seconds) {
    if (m_blows >= kLearntBlows || apro.AutoPlay()) return false;
    const bool striking = IsStriking(apro.curState());
    if (striking && !std::exchange(m_wasStriking, true)) {
        ++m_blows;
        m_walked = 0.0f;
        m_due = kFirstSeconds;
    }
    m_wasStriking = striking;
    // Blows that knock him about while he holds on count too: that is how a newcomer's first ambush goes.
    if (!stick.MoveFlag || striking || !MonsterNear(apro)) return false;
    m_walked += seconds;
    if (m_walked < m_due) return false;
    m_due = m_walked + kRepeatSeconds;
    return true;
}
