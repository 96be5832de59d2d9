#pragma once

#include <cstdint>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/run_popups/result_slots.h"

class Button;

/// Ends a completed run: hands over its drops one by one, saves, and leads back to the town.
class Text;

class UIPanelPopupStageResult : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupStageResult>& schema);
    void Validate() const override;

    /// After a wave run; records the chapter's progress.
    void SetData(uint32_t stageID);
    /// After a story chapter.
    void SetData();
    /// Ends the reveal of the drops at once.
    void Hurry();

private:
    void Start() override;
    void OnDisable() override;

    void ShowTally();
    Routine IRewardItems();
    void RevealNext();
    void EndReveal();
    void EndRun();
    void WatchAd();

    Ref<Button> btnNext;
    Ref<Text> textTally;  // the gold, the monsters and the time of the whole run
    Ref<UISlotResultDropItem> slotDropItem;
    Ref<Transform> gridItem;
    Ref<Button> btnFreeReward;
    Ref<UISlotResultDropItem> slotMonster;
    Ref<Transform> gridMonster;
    std::vector<Ref<UISlotResultDropItem>> m_listSlot;
    bool m_IsTween = false;  // the reveal is running
    RoutineHandle m_reveal;
    size_t m_revealed = 0;  // drops shown so far
    bool m_isAdUsed = false;
};
