#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"

class Button;
class ClipPlayer;
class Image;
class SubtracGoods;
class Text;
struct ItemInfo;

/// A lost piece of equipment, which is either recovered with tickets or made up for with materials.
class UISlotDestory : public Component {
public:
    static void Describe(Schema<UISlotDestory>& schema);

    void SetData(std::shared_ptr<ItemInfo> item);
    /// Pays the compensation, unless the item has been recovered.
    void RewardItem();
    /// Whether no compensation is due.
    bool IsRewardItem() const { return IsRecovery || !curItem; }
    void Clear();
    void BtnActive(bool isActive);
    void OnAniReward() {}

    /// Runs after a recovery.
    Callback<> eventCallback;
    std::shared_ptr<ItemInfo> curItem;
    int recoveryTicket = 0;  // the price of the recovery

private:
    void Start() override;

    void Recover();

    Ref<Button> btnRecovery;
    Ref<SceneObject> objSuccess;
    Ref<Image> image;
    Ref<SceneObject> rewrdItem;
    Ref<Text> rewardText;
    Ref<ClipPlayer> m_ani;
    std::string localString;
    Ref<Text> desctext;
    Ref<SubtracGoods> subtracGoods;
    bool IsRecovery = false;
};
