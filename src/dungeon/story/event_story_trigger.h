#pragma once

#include <string>
#include <vector>

#include "dungeon/story/trigger.h"

class BasePopup;

/// The commands of particular chapters, and the lessons of the first battle.
class EventStoryTrigger : public Trigger {
public:
    static void Describe(Schema<EventStoryTrigger>& schema);

    /// 0: the hand button. 1: the stick. 2: the battle, with the ghoul summoned before. 3: evading.
    void TutorialOpen(float index);

    /// The companion is paralysed and set down at `trWarpPoint`.
    void StoryChapter_0_0(float delayTime);
    void StoryChapter_0_1(float delayTime);
    /// Summons a tutorial ghoul at each of `trGen`.
    void StoryChapter_0_3(float delayTime);
    /// A soul comes down to `trTarget`.
    void StoryChapter_0_4(float delayTime);
    void AproLongAttackStory();
    /// The guns.
    void StoryChapter_1_5(float value);
    /// To the town, with the stage cleared.
    void StoryChapter_1_6(float delayTime);
    void StoryFirstBoss();
    void StoryChapter_1_8(float /*delayTime*/) { AishaActiveRune(); }
    void StoryChapter_1_9(float /*delayTime*/) { AishaInActive(); }
    /// He is gone, and the next story stage follows at once.
    void StoryChapter_1_10(float delayTime);
    /// He is gone, and the stage ends cleared, as the way out would end it.
    void StoryChapter_Clear(float delayTime);
    /// He is gone, and the scene is loaded again for the next story stage, the boss's.
    void StoryChapter_Boss(float delayTime);
    void RunCameraShake();
    /// She sleeps at `obj`, and he kneels at `trTarget`.
    void StoryChapter_2_3(float value);
    /// They eat, at the same places.
    void StoryChapter_2_4(float value);
    /// He is put at `trWarpPoint`.
    void StoryChapter_3_3(float value);
    /// She sleeps at `obj`.
    void StoryChapter_4_4(float value);
    /// He waits while she is steered ...
    void StoryChapter_5_2_1(float value);
    /// ... until the door `obj` swings open.
    void StoryChapter_5_2_2(float value);

    // Each fires `evnetTrigger` when its popup is closed.
    void ShowEvetLibrayPopup();
    void ShowEvetPassivePopup();
    void ShowEvetQuestPopup();
    void ShowTutoEnchant();
    void ShowGhoulTownMessage();
    void ShowEvetPotionShopPopup() { evnetTrigger.Invoke(); }

private:
    void BeginTutorialBattle();
    void ReleaseTutorialGhoul();
    void OnTutorialKill();
    void AnswerWhenClosed(Ref<BasePopup> popup);
    template <class Popup>
    void ShowFilled();
    void LeaveFor(std::string sceneName);
    Routine IStoryChapter_0(float delayTime);
    Routine IStoryChapter_1_3();

    Ref<Transform> trWarpPoint;
    Ref<Transform> trTarget;
    std::vector<Ref<Transform>> trGen;
    SceneEvent evnetTrigger;
    int killCount = 0;
    bool isTutoDamage = false;
};
