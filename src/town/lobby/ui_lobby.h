#pragma once

#include <array>
#include <vector>

#include "foundation/base/scene_singleton.h"
#include "foundation/common/common_define.h"

class AishaLobby;
class AproLobby;
class Button;
class Camera;
class FadeInOut;
class Text;
class UILobbyBtn;
class UILobbyBtnBattleStart;
class TownAdvice;
class UILobbyInAppShop;
class UILobbyInventory;
class UILobbyInventoryAisha;
class UILobbyItemDungeon;
class UILobbyStage;
class UILobbyStageBtn;

/// The town screen between runs. Its static operations work in any scene: they never make a town screen, and redraw
/// one only while it is loaded.
class UILobby : public SceneSingleton<UILobby> {
public:
    /// The tabs from left to right: shop, companion, chapter view, inventory, story tickets.
    enum class STATE_LOBBY { NONE, INAPP, CRAFTING, DUNGEON, INVENTORY, ITEMDUNGEON, WAIT };

    static constexpr int kChapterCount = 4;
    static constexpr int kTabCount = 5;

    static void Describe(Schema<UILobby>& schema);
    void Validate() const override;

    // None of these four checks a price, plays a sound or saves.
    /// `IsQuest` counts it in the saved quest total instead of the run's.
    static void AddGold(int value, bool IsQuest);
    static void AddDiamond(int value);
    static void SubtractGold(int value);
    static void SubtractDia(int value);

    static void RewardDot();
    static void ActiveCurese();
    static void AproSkinChange();
    static void AishaSkinChange();
    static void InvenEquipRefresh();
    static void InvenAishaRefresh();

    /// Switches the tab under a fade and then runs `callback`, which the chapter view does not use. Refused for the tab
    /// that is shown and during a fade.
    void StateUdatate(STATE_LOBBY state, Callback<> callback = nullptr);
    /// Shows and selects a chapter.
    void OnClickStageFunction(int index);
    void BtnActive(STATE_LOBBY state);
    void ResetTouchPos();
    /// Opens the tutorial that is due, if any.
    /// Opens the lesson that the account's step calls for, if any; false when there is none.
    bool OpenTuto();

    /// `onBattle` is called with the index of the first stage.
    void OpenStageList(Callback<int> onBattle);
    void StartWaveRun(int stageIndex);
    void StartStoryRun(int chapter);
    /// From the start of a run until its scene loads. No second run can be started or paid for meanwhile.
    static bool IsLeaving();

    STATE_LOBBY curState = STATE_LOBBY::NONE;
    bool IsFadInOut = false;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    Routine IStart();
    void WireButtons();
    void Enter();
    static void DrawCounters();

    void SwitchUnderFade(Callback<> whenCovered, Callback<> whenDone);
    void ShowTab(STATE_LOBBY state);
    void ShowChapter(int index);
    void ShowSideButtons(STATE_LOBBY state);
    void ClosePanels(STATE_LOBBY except);
    void ShowScenery(int index);
    Vector2 getWorldScreenPos(Ref<Transform> figure) const;

    void OpenEnchantTuto();
    void OpenStoryTuto();

    /// Starts the wave dungeon without renewing the run's offer of an HP refill.
    void EnterWaveDungeon(int stageIndex);
    /// Covers the screen, runs `whenCovered`, and loads that dungeon.
    void LeaveFor(CommonDefine::SceneType dungeon, Callback<> whenCovered = nullptr);

    Ref<Camera> mainCamera;
    Ref<Text> textGold;
    Ref<Text> textDiamond;
    Ref<Button> btnItemDungeon;
    Ref<Button> btnCraft;
    Ref<Button> btnDungeon;
    Ref<Button> btnInven;
    Ref<Button> btnInAppShop;
    Ref<Button> btnStageSelect;
    Ref<Button> btnPause;
    Ref<Button> btnCrafring;
    Ref<Button> btnPassive;
    Ref<Button> btnAchievement;
    Ref<Button> btnLibryItem;
    Ref<Button> btnCurse;
    Ref<UILobbyInAppShop> lobbyInapp;
    Ref<UILobbyInventory> lobbyInven;
    Ref<UILobbyInventoryAisha> lobbyInvenAisha;
    Ref<UILobbyItemDungeon> lobbyItemDungeon;
    Ref<SceneObject> objDotReward;
    Ref<SceneObject> objDotCurse;
    Ref<FadeInOut> FadInOutStage;  // between tabs and chapters
    Ref<FadeInOut> fadInOut;       // on arriving and leaving
    std::array<Ref<UILobbyBtn>, kTabCount> BottomBtns;
    std::array<Ref<UILobbyStageBtn>, kChapterCount> UILobbyStageBtns;
    AssetReference<SceneObject> Apro;
    AssetReference<SceneObject> Aisha;
    AssetReference<SceneObject> Cemetery;
    AssetReference<SceneObject> Ghoul;
    AssetReference<SceneObject> OrcMine;
    AssetReference<SceneObject> Skleton;
    Ref<Button> btnTouchApro;
    Ref<Button> btnTouchAisha;
    Ref<SceneObject> objStageGrid;
    Ref<UILobbyBtnBattleStart> btnBattleStart;
    Ref<TownAdvice> townAdvice;  // what to do after a run lost
    Ref<AproLobby> m_aproLobby;
    Ref<AishaLobby> m_aishaLobby;
    std::vector<Ref<UILobbyStage>> UIStageLobbys;  // by chapter
    bool m_isLeaving = false;
};
