#pragma once

#include "foundation/common/enums.h"
#include "platform/engine.h"

/// The commands through which scripted scenes act on the heroes, the camera and the account. None looks at the game's
/// state first.
class Trigger : public Component {
public:
    static void Describe(Schema<Trigger>& schema);

    // Poses and gestures.
    void AproStoryAniProstration();
    void AproStoryAniGroggy();
    void AproKneelIdle();
    void AproStoryAniEnd();
    void AishaGesture();
    void AishaGestureEnd();
    void AishaKneelIdle();
    void AishaSleep();
    void AishaAttack();
    void AishaKick();
    void AishaWeaponActive();
    void AishaCastEffect();
    void AishaActiveRune();
    /// Lets her walk back to him by herself again; a scene that has walked her ends with this.
    void AishaStoryAniEnd();
    void Fx_Shock();

    // Visibility, control and the camera.
    void AproInActive();
    void AproHide();
    void AishaInActive();
    void AishaDistanceInfinity();
    void JoyStickAisha();
    void JoyStickApro();
    void AproAutoMove();
    void ActiveObject() { obj->SetActive(true); }
    void InActiveObject() { obj->SetActive(false); }
    void CameraMoveShooting();
    void SetCameraSideForwrodView();
    void SetCameraSideRightView();

    // Ways out.
    void FadeInNextLevel();
    /// Covers the screen, then ends the stage as cleared, as the way out would.
    void FadeInResult();
    /// Covers the screen, then ends the stage as cleared and goes straight into the next one, the boss's.
    void FadeInBossStage();
    /// Ends the opening.
    void ClearStageTown();

    // The account.
    /// Gives and shows one keepsake of the story, such as the bow, unless he has it already: it is neither sold nor
    /// dropped, and a stage that is played again must not give a second.
    void RewardEquipItem(int id);
    void RewardItem(int id);
    void QuestClear(int id);
    /// Moves the lessons on to `eTutoEvent`, never back.
    void SetTutoEvent();
    void SaveData();
    /// Nothing happens for a weapon that he owns already.
    void EquipChange(int weaponId);
    void AddAishaBuff(int id);

protected:
    static void GiveKeepsake(uint32_t goodsId);

    Ref<SceneObject> obj;
    StoryTutoEvent eTutoEvent = StoryTutoEvent::None;
};

class StoryChapter2 : public Trigger {
public:
    static void Describe(Schema<StoryChapter2>& schema) {
        schema.Inherit<Trigger>();
        schema.NeverPlaced("a Trigger under another name: content places Trigger");
    }
};
