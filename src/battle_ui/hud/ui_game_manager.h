#pragma once

#include <string>
#include <string_view>

#include "battle_ui/hud/strike_hint.h"
#include "foundation/base/scene_singleton.h"
#include "foundation/common/enums.h"

class AishaFSM;
class AproPlayer;
class BtnActiveHealAisha;
class BtnActiveSkillAisha;
class Button;
class Camera;
class CameraMove;
class CharacterMoveJoyStick;
class CustomIndicator;
class DamageHit;
class Dialog;
class FadeInOut;
class Image;
class TargetMarker;
class Text;
class UIAishaBuff;
class UIAishaHP;
class UIBuffBottom;
class UIComboText;
class UICurse;
class UIFillAmount;
class UIMonsterHP;
class UIPanelPopupReward;
class UIPlayerHP;
class UIStageWave;
struct ItemPassiveEntity;

/// The battle HUD, and the front through which battle code pays, rewards, talks and opens the popups of a run.
class UIGameManager : public SceneSingleton<UIGameManager> {
public:
    static void Describe(Schema<UIGameManager>& schema);

    // The run and its rewards (ui_game_manager.cpp).
    void Init(Ref<AproPlayer> player, Ref<AishaFSM> brotehr);
    void OnGunReload();
    bool IsGun() const { return m_isGun; }

    void SetGold(int value);
    void SetDiamond(int value);
    /// With `isQuest` it counts for the gold quest at once, and otherwise at the end of the floor.
    void AddGold(int value, bool isQuest);
    void SubtractGold(int value);
    void AddDiamond(int value);
    void SubtractDia(int value);
    void ExpFillAmount(float value);

    /// Equipment.
    void ShowReward(uint32_t id);
    /// Goods.
    void ShowReward(uint32_t id, int count);
    /// Only a picture.
    void ShowReward(std::string_view path);
    void ShowRewardAisha(uint32_t id);
    void ShowRewardGold(uint32_t id, int count);

    void AddCurse(float value);
    /// Makes one more curse active.
    void CurseAdd();
    void UICurseUpdate();
    void UIAIshaBuffUpdate();
    void ShowCombo();
    /// A lesson that shows its own combo badge keeps the counter from showing a second count beside it.
    /// While a lesson shows the combo in its own badge, the counter keeps counting unseen; the count shown, 0 for none.
    int LessonShowsCombo(bool shows);
    /// Where the buttons that show are on the screen.
    std::vector<Rect> ButtonAreas() const;
    /// Where the counters and lines of the fight that show are: a number in the world keeps off them.
    std::vector<Rect> TextAreas() const;
    void ShowBurstAttack();
    void UpdateBuff(const ItemPassiveEntity& param);
    /// True when the passive is active and ready; its cool-down then begins.
    bool UsePassiveSkill(eItemPassive type);
    /// Begins the cool-down without asking.
    void UsePassiveSkill(uint32_t id);
    void UpdateShield();

    Routine IDelayCorutine(float delayTime, Callback<> callback);
    Routine IDelayAniCorutine(float delayTime, Callback<> callback);
    /// Pays the gold out in portions.
    Routine IDelayCorutineGold(float value, Callback<> callback);

    // Popups (ui_game_manager_popups.cpp).
    void ShowPause();
    void ShowBattleResult(uint32_t stageID);
    void ShowGameOver();
    /// Ends the story stage as cleared: the stage map follows, or the result after a boss.
    void ShowNextStoryStage();
    /// Ends the story stage as cleared and loads that scene for the next stage at once, without the map; after a boss
    /// the result follows instead, since no stage comes after it.
    void EnterNextStoryStage(const std::string& sceneName);
    /// Ends the story stage as cleared and goes to the town, where the next entry of the chapter starts from the stage
    /// after it; after a boss the result follows instead, which leads to the town with the chapter's reward.
    void LeaveStoryStageForTown();
    void ShowSpecialSkill();
    /// A skill-up has ended: the choices that the run has earned are offered as soon as nothing else is on the
    /// screen, on this floor or, when it is left first, on the next.
    void OfferSpecialSkill();
    /// The floor's way out, to a result, a map or the next floor, is taken; false when the run is lost already. A run
    /// ends one way: once this holds, a fall no longer ends it.
    bool TakeExit();
    bool IsExitTaken() const { return m_isExitTaken; }
    void ShowItemBuff();
    void ShowLevelUP();
    void ShowCurseAll();
    void ShowQuest();
    void ShowInApp();
    void ShowActiveSkill();
    void SkillSelect(Callback<uint32_t> callback, Callback<> close);

    // Buttons, fades and speech (ui_game_manager_controls.cpp).
    /// Shows the context button. Each call adds a listener, and only `BtnEventHide` removes them.
    void BtnEvent(Callback<> callback);
    void BtnEvent(Ref<Transform> target);
    /// The same for a `thing` that a press uses, with the key of the deed, which `UseCue` shows beside the button.
    void BtnEvent(Callback<> callback, Ref<Transform> thing, std::string_view deedKey);
    void BtnEventHide();
    /// What the shown context button will use, and the key of its deed; empty while it offers nothing.
    Ref<Transform> useThing() const;
    const std::string& useDeed() const { return m_useDeed; }
    /// The thing that a press of the context button last used, once.
    Ref<Transform> TakeUsedThing() { return std::exchange(m_usedThing, {}); }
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
    /// Covers the screen, and switches the joystick off.
    void FadeIn(Callback<> callback);
    /// Uncovers it.
    void FadeOut(Callback<> callback);
    void ShowLocalDialog(std::string_view key, Ref<Transform> tr, Callback<> callback);
    void ShowDialog(const std::string& text, Ref<Transform> tr, Callback<> callback);
    /// At once, without typing.
    void ShowDialog(const std::string& text, Ref<Transform> tr);
    void DialogHide();
    void LocalizeAdd(std::string_view key, std::string_view text);
    void SetStageWave(int index);
    void SetNextStageWave();
    void SetIndicator(Ref<TargetMarker> indicatrot);
    void SetIndicators(Ref<TargetMarker> indicatrot);
    Ref<UIMonsterHP> CreateHpMonster();
    void ShowDamageText(const Vector3& pos, int damage, bool isCritical);
    void ShowDamageText(const Vector3& pos, std::string_view str, bool isCritical);
    void OnClickFunction(Ref<SceneObject>) {}

    Ref<CharacterMoveJoyStick> joyStick;
    Ref<UIPlayerHP> UIPlayerHp;
    Ref<UIBuffBottom> UIBottomBuff;
    Ref<::UICurse> UICurse;
    Callback<> eventSkipCllaback;
    Callback<> eventClickCallback;  // of the weapon-drop button
    bool IsOpenPopup = false;       // a choice or the pause is open, so a hit-stop is not asked for

private:
    static constexpr std::string_view strGunCount = "x{0}";
    static constexpr std::string_view strGunLocked = "UI_GUN_LOCKED";
    static constexpr std::string_view strHandTooFar = "UI_HAND_TOO_FAR";
    static constexpr const char* strClick = "Click";
    static constexpr const char* strClickError = "ErrorSound";

    void Start() override;
    void LateUpdate() override;
    void OnClickHand();

    void WireButtons();
    void OnClick(Ref<Button> button, std::function<void()> action);
    void ShowExperience();
    void ShowGunCount();
    /// Nothing is open, covering or ending the floor, so a choice may open.
    bool IsCalm() const;
    /// Before the run's end: nothing beneath it could be reached, and what holds the game still there would freeze it.
    void HideOpenPanels();
    Vector3 ScreenPointOf(Ref<Transform> tr) const;
    /// Whether a tap in the middle of the screen would reach the skip button, and not a lesson laid over it.
    bool IsSkipReached() const;
    /// The bubble's next line is spoken by `tr`, kept clear of the other figures in view.
    void SpeakerSays(Ref<Transform> tr);

    bool m_isSkillChoiceDue = false;
    bool m_isExitTaken = false;
    StrikeHint m_strikeHint;
    Ref<SceneObject> btnGunLock;
    Ref<Text> gold;
    Ref<Text> dia;
    Ref<CustomIndicator> indicator;
    Ref<FadeInOut> fadinout;
    Ref<Button> btnPause;
    Ref<Button> btnChangeGun;
    Ref<Button> btnHand;
    Tween m_handShake;  // the hand button's answer when she is out of reach
    Ref<Button> btnSkip;
    std::vector<Ref<SceneObject>> m_skipPrompt;  // its arrow and "Tap to go on"
    Ref<Button> btnEvent;
    Ref<Button> btnDrop;
    Ref<Button> btnWeaponDrop;
    Ref<Button> btnActiveSkill;
    Ref<BtnActiveHealAisha> btnAishaHeal;
    Ref<BtnActiveSkillAisha> btnAishaActiveSkill;
    Ref<UIAishaBuff> UIAishabuff;
    Ref<Dialog> dialog;
    Ref<DamageHit> damageHit;
    Ref<UIStageWave> StageWave;
    Ref<UIComboText> comboText;
    Ref<Text> textGunCount;
    Ref<Image> gunFillAmount;
    Ref<UIFillAmount> Exp;
    Ref<UIMonsterHP> uiMonsterHp;
    Ref<UIAishaHP> UIAishaHp;
    Ref<Image> AishHelfillAmount;
    Ref<RectTransform> DynamicCanvas;

    bool m_isGun = false;
    bool IsInit = false;
    Ref<CameraMove> m_CameraMain;
    Ref<Camera> m_camera;
    Ref<AproPlayer> m_Apro;
    Ref<AishaFSM> m_Aisha;
    float fReloadChageTime = 0.0f;  // of the charge being reloaded, from 0 to 1
    int m_RuneIndex = 0;
    Ref<Transform> m_target;
    std::string m_useDeed;
    Ref<Transform> m_usedThing;
    Ref<UIPanelPopupReward> panelReward;
};
