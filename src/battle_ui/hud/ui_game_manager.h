#pragma once

#include <string>
#include <string_view>

#include "foundation/base/scene_singleton.h"
#include "foundation/common/enums.h"

class AishaFSM;
class AproPlayer;
class CharacterMoveJoyStick;
class TargetMarker;
class UIMonsterHP;
struct ItemPassiveEntity;

/// The battle HUD, and the front through which battle code pays, rewards, talks and opens the popups of a run.
class UIGameManager : public SceneSingleton<UIGameManager> {
public:
    static void Describe(Schema<UIGameManager>& schema);

    void Init(Ref<AproPlayer> player, Ref<AishaFSM> brotehr);

    void AddGold(int value, bool isQuest);
    void SubtractGold(int value);
    void AddDiamond(int value);
    void ExpFillAmount(float value);
    /// Equipment.
    void ShowReward(uint32_t id);
    /// Goods.
    void ShowReward(uint32_t id, int count);
    void ShowRewardAisha(uint32_t id);
    void AddCurse(float value);
    void UIAIshaBuffUpdate();
    void ShowCombo();
    void UpdateBuff(const ItemPassiveEntity& param);
    /// True when the passive is active and ready; its cool-down then begins.
    bool UsePassiveSkill(eItemPassive type);

    void ShowBattleResult(uint32_t stageID);
    void ShowGameOver();
    void ShowNextStoryStage();
    void ShowSpecialSkill();

    void BtnEvent(Callback<> callback);
    void BtnEventHide();
    void BtnDropItem(bool isActive, Callback<> callback);
    void BtnRuneDrop(int runeId);
    void BtnDropHide();
    void BtnActiveSkill(bool isActive);
    void BtnGunActive(bool isActive);
    void BtnHand(bool isActive);
    void BtnGunUnLock();
    void ActiveSkip();
    void InActiveSkip();
    void ActiveJoySick(bool isActive);

    void ShowStartFade();
    /// Covers the screen.
    void FadeIn(Callback<> callback);
    /// Uncovers it.
    void FadeOut(Callback<> callback);
    void ShowLocalDialog(std::string_view key, Ref<Transform> tr, Callback<> callback);
    void ShowDialog(const std::string& text, Ref<Transform> tr);
    void DialogHide();
    void SetStageWave(int index);
    void SetNextStageWave();
    void SetIndicator(Ref<TargetMarker> indicatrot);
    void SetIndicators(Ref<TargetMarker> indicatrot);
    Ref<UIMonsterHP> CreateHpMonster();

    Ref<CharacterMoveJoyStick> joyStick;
    Callback<> eventSkipCllaback;
    bool IsOpenPopup = false;  // a choice holds the battle still, so a hit-stop must leave the time scale alone
};
