/*
 * Shows one of two fill bars for a monster and places it on the screen from a world position.
 */
#include "battle_ui/hud/ui_monster_hp.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/run/in_game_manager.h"

void UIMonsterHP::Describe(Schema<UIMonsterHP>& schema) {
    schema.Required("FillAmount", &UIMonsterHP::FillAmount);
}

void UIMonsterHP::StartPos(int index) {
    // SetFillAmount uses this index unchecked, so StartPos must get 0 or 1.
    m_indxe = index;
    FillAmount.at(index)->object()->SetActive(true);
}

void UIMonsterHP::SetFillAmount(float value) {
    FillAmount[m_indxe]->SetFillAmount(value);
}

void UIMonsterHP::SetPos(const Vector3& pos) {
    // Depth is dropped, which keeps the bar at z 0.
    _position({Vector2(InGameManager::Instance()->GameCamera->getWorldScreenPos(pos)), 0.0f});
}
