#pragma once

#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/run_popups/stage_map_icons.h"

class Button;

/// Between two stages of the story: a marker walks on to the next stage, which is then loaded.
class UIPanelPopupStageMap : public BasePopup {
public:
    enum class E_STAGE_STATE { NONE, eSTART, eMOVE, eEND, eOPEN, eWAIT };

    static void Describe(Schema<UIPanelPopupStageMap>& schema);
    void Validate() const override;

    void SetData();

private:
    void Start() override;
    void Update() override;

    void Walk();
    void LightNextStage();
    void LoadNextStage();

    E_STAGE_STATE eState = E_STAGE_STATE::NONE;
    float Speed = 0.0f;  // pixels a second
    std::vector<Ref<StageIcon>> stageIcons;
    Ref<PlayerIcon> playerIcon;
    int CurrnetStage = 0;
    Ref<Button> btnGo;
    int m_nextStage = 0;
    int m_stageMax = 4;
    bool m_hasArrived = false;
};
