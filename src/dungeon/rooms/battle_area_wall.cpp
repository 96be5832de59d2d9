#include "dungeon/rooms/battle_area_wall.h"

namespace {
constexpr float kTravelSeconds = 1.0f;
}

void BattleAreaWall::Describe(Schema<BattleAreaWall>& schema) {
    schema.Required("objWall", &BattleAreaWall::objWall);
    schema.Required("objNaviBlcok", &BattleAreaWall::objNaviBlcok);
    schema.Command("Active", &BattleAreaWall::Active);
    schema.Command("Hide", &BattleAreaWall::Hide);
}

// Not in `Start`: a room may hide its walls from its own.
void BattleAreaWall::Awake() {
    fHidePos = objWall->transform()->position().y;
    objWall->SetActive(false);
    objNaviBlcok->SetActive(false);
}

void BattleAreaWall::Active() {
    m_travel.Kill();
    objWall->SetActive(true);
    // Navigation closes last, so that a hero still in the doorway can step through.
    m_travel = tween::MoveY(objWall->transform(), 0.0f, kTravelSeconds).OnComplete(Bind(this, [this] {
        objNaviBlcok->SetActive(true);
    }));
}

void BattleAreaWall::Hide() {
    // A battle that ends within the rise must not be shut in afterwards.
    m_travel.Kill();
    objNaviBlcok->SetActive(false);
    m_travel = tween::MoveY(objWall->transform(), fHidePos, kTravelSeconds).OnComplete(Bind(this, [this] {
        object()->SetActive(false);
    }));
}
