#pragma once

#include <string_view>

#include "battle_ui/popup/base_popup.h"

class Image;
class Text;
struct Entity;

/// What the reward banner shows.
class UIReward : public Component {
public:
    static void Describe(Schema<UIReward>& schema);

    /// Equipment.
    void SetData(uint32_t id, bool);
    /// A material.
    void SetData(uint32_t id, int count);
    /// A picture, under the count that was there before.
    void SetData(std::string_view path);
    void SetAishaBuff(uint32_t id);
    void OnAniHid() { object()->SetActive(false); }

private:
    void ShowRow(const Entity& row, int count);

    Ref<Image> ImageItem;
    Ref<SceneObject> obj;
    Ref<Text> textCount;
    Ref<Text> textItemName;
};

/// Announces a reward without pausing the game. Its clip closes it.
class UIPanelPopupReward : public BasePopup {
public:
    static constexpr const char* strTreauresReward = "TreauresReward";

    static void Describe(Schema<UIPanelPopupReward>& schema);

    void SetData(uint32_t id, bool IsEquip);
    void SetData(uint32_t id, int count);
    void SetData(std::string_view path);
    void SetAishBuff(uint32_t id);
    /// Closes it, and leaves another popup's pause alone.
    void InActive();

private:
    void Announce();

    Ref<UIReward> rewards;
};

/// Announces a wave.
class UIPanelPopupWave : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupWave>& schema);

    void SetData(std::string_view message, bool isBoss);

private:
    Ref<Text> text;
    Ref<Image> imageBack;
    Ref<SceneObject> bossIcon;
    Color BossColoer;
    Color DefaultColoer;
};
