#pragma once

#include <array>
#include <vector>

#include "battle_ui/popup/base_popup.h"

class Image;
class Text;
struct Sprite;
struct StageEntity;
struct StageRewardEntity;

/// The portraits of a stage's monsters.
class UISlotStagelist : public Component {
public:
    struct IconParma {
        static void Describe(Schema<IconParma>& schema);

        Ref<Image> Icon;
        Ref<Text> name;
    };

    static void Describe(Schema<UISlotStagelist>& schema);

    void SetData(const StageEntity& row);
    void Clear() {}

private:
    std::vector<IconParma> iconParm;
    int m_stageIndex = 0;
};

/// One of a chapter's rewards, which a tap claims once its stage is cleared.
class UISlotStageReward : public SceneComponent {
public:
    static void Describe(Schema<UISlotStageReward>& schema);

    void SetData(const StageRewardEntity& row);
    void OnClickFunction();

private:
    void Start() override;

    Ref<Button> btnReward;
    Ref<Image> imagBack;
    Ref<Image> icon;
    Ref<SceneObject> objTaken;
    std::array<Asset<Sprite>, 2> sprites;  // the backgrounds: normal, claimable
    const StageRewardEntity* m_stageReward = nullptr;
    bool m_isReward = false;
};

/// The selected chapter's monsters, progress and rewards, and the way into its wave run.
class UIPanelPopupStagelist : public BasePopup {
public:
    static constexpr int m_maxStage = 6;
    /// Below this share of the maximum HP, the battle button offers a refill first.
    static constexpr float kRefillOfferedBelow = 0.8f;

    static void Describe(Schema<UIPanelPopupStagelist>& schema);
    void Validate() const override;

    void SetData();
    void ProfilePosUpdate();

    /// Starts the run at that stage index.
    Callback<int> eventSelect;

private:
    void Awake() override;
    void Start() override;

    void OnClickBattle();
    void StartBattle();

    Ref<UISlotStagelist> SlotStage;
    Ref<RectTransform> rectAproProfile;
    Ref<Image> fillAmout;
    Ref<Button> btnBattleStart;
    std::vector<Ref<UISlotStageReward>> stageRewards;
    float m_maxFillAmount = 0.0f;  // the bar's full width
};
