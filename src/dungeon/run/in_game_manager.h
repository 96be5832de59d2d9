#pragma once

#include <vector>

#include "foundation/base/scene_singleton.h"
#include "foundation/common/common_define.h"
#include "foundation/device/local_data.h"

class AishaFSM;
class AproPlayer;
class CameraMove;
class ObjectItemGen;
class StageLastRoom;
class TriggerTrap;
struct ItemReward;

/// The hub of one dungeon scene: the two heroes, the camera, the hand state, and what the level's pieces register.
class InGameManager : public SceneSingleton<InGameManager> {
public:
    static void Describe(Schema<InGameManager>& schema);

    /// Once a scene, when both heroes are loaded and the level is ready.
    void InitData(Ref<AproPlayer> player, Ref<AishaFSM> obj);
    void SetCurse();
    void AddTreause(Ref<ObjectItemGen> objitem) { listObjectItem.push_back(objitem); }

    /// Only the first call counts.
    void GameOver();
    bool IsGameOver() const { return isGameOver; }
    void ChangeHandState(CommonDefine::HandState state);
    /// The joystick drives that hero, and the other fights by himself or herself.
    void SetJoyStick(CommonDefine::CharacterType type);

    /// Follows a hero; `Shooting` switches to the top-forward view instead.
    void SetCameraMove(CommonDefine::CharacterType eType);
    void SetCameraMove(Ref<Transform> tr);
    /// Ignored while a shake is running.
    void CameraShake(float duration, float amount);
    void CameraRenderScale(float value);
    void CameraBolom(bool isActive);
    void CameraFog(bool isActive);

    // The caller starts these on a component of its own.
    Routine IFinishMoveZoomIn(Callback<> callbacak);
    Routine IFinishMoveZoomOut(Callback<> callbacak);
    Routine IYasZoomIn(Callback<> callbacak);

    /// Points the HUD's treasure arrow at the first chest that still stands.
    void UseMapNavi();
    void RewardItem();
    ItemReward GetReward();
    void QuestKillCount(int value) { MonsterKill += value; }
    void SaveLocal();
    void RemoveLocal();
    /// A developer's aid: puts the weapon `TestEquipItem` into the fighter's hand.
    void EquipChangeTest();

    Ref<AproPlayer> getApro() const { return m_Player; }
    Ref<AishaFSM> getAisha() const { return m_Aisha; }
    Ref<Transform> getAutoBattleWay() const { return m_trNormalBattleLast; }
    void SetNormalAutoBattleWay(Ref<Transform> exit) { m_trNormalBattleLast = exit; }

    Ref<CameraMove> GameCamera;
    Ref<AproPlayer> m_Player;
    Ref<AishaFSM> m_Aisha;
    CommonDefine::HandState curHandState = CommonDefine::HandState::HandHold;
    Event<> eventUpdateGold;
    /// The boss has smashed the ground.
    Event<> eventBossTrapAction;
    /// The level is ready. Pieces join in their `Start`.
    Event<> eventGenerator;
    Callback<> eventChangeCharacter;
    bool isGameOver = false;
    int OpenDungenKey = 0;
    int MonsterKill = 0;
    int BossKill = 0;
    int TreauseOpenCount = 0;
    bool IsMissionClear = false;
    std::vector<Ref<TriggerTrap>> listTrap;
    Ref<StageLastRoom> LastRoom;
    bool IsIndicatorActive = false;

private:
    void Awake() override;
    void Start() override;

    Routine IGameOverZoomIn();
    Routine Zoom(float toDegrees, float degreesPerSecond);
    void PlaceTreasures();

    uint32_t TestEquipItem = 0;
    float m_critcialView = 55.0f;  // the narrowest field of view of a zoom
    LocalData::DataType eLocalSaveType = LocalData::DataType::None;
    Ref<Transform> m_trNormalBattleLast;
    std::vector<Ref<ObjectItemGen>> listObjectItem;
};
