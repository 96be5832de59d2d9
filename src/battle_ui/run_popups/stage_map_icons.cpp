/*
 * Draws a stage as cleared or still ahead, and switches the map's marker between its two clips.
 * UpdateData sets the effects to one end of their range from the saved stage data, and
 * UIEffectStat then raises the colour of an uncleared stage frame by frame.
 */
#include "battle_ui/run_popups/stage_map_icons.h"

#include "battle_ui/popup/ui_helpers.h"
#include "foundation/profile/user_data.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/effects.h"

namespace {
constexpr int kBossStage = 4;
constexpr float kLightPerSecond = 0.8f;
}  // namespace

void StageIcon::Describe(Schema<StageIcon>& schema) {
    schema.Required("Icon", &StageIcon::Icon);
    schema.Optional("sprites", &StageIcon::sprites);
    schema.Required("clearIcon", &StageIcon::clearIcon);
    schema.Required("UIeffect", &StageIcon::UIeffect);
    schema.Required("UIDissolve", &StageIcon::UIDissolve);
    schema.Required("m_trStagePos", &StageIcon::m_trStagePos);
    schema.Required("textStageNum", &StageIcon::textStageNum);
    schema.Optional("clearColor", &StageIcon::clearColor);
}

void StageIcon::UpdateData(int index) {
    const bool isCleared = UserData::GetStageData(index).IsClear;
    Show(Icon, isCleared);
    if (isCleared) {
        textStageNum->text("");
        Icon->sprite(clearIcon);
        Icon->color(clearColor);
    } else {
        // Stage 3 reads "3F", and stage 4 or higher reads "END".
        textStageNum->text(index < kBossStage ? fmt::format("{}F", index) : "END");
    }
    UIeffect->colorFactor(isCleared ? 1.0f : 0.0f);
    UIDissolve->effectFactor(isCleared ? 1.0f : 0.0f);
}

void StageIcon::UIEffectStat(const Callback<>& callback) {
    // A call that reaches 1 does not run the callback yet; the next one does, and so does each
    // call after it. From 0, at 0.8 per second, the icon takes 1.25 seconds to light.
    if (UIeffect->colorFactor() >= 1.0f) return callback();
    UIeffect->colorFactor(UIeffect->colorFactor() + kLightPerSecond * Clock::deltaTime());
}

void PlayerIcon::Describe(Schema<PlayerIcon>& schema) {
    schema.Required("m_animation", &PlayerIcon::m_animation);
}

void PlayerIcon::PlayMove() {
    _localScale(Vector3(1.0f));
    m_animation->Play("playerIcon");
}

void PlayerIcon::MoveEnd() {
    m_animation->Play("playerIconScale");
}
