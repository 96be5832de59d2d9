#pragma once

#include <array>
#include <queue>
#include <string_view>

#include "foundation/base/scene_component.h"
#include "foundation/base/scene_singleton.h"

class CanvasGroup;
class Image;
struct Sprite;
class Text;

/// One line of the message feed. It shows for three seconds.
class BattleSystemMessageSlot : public SceneComponent {
public:
    static void Describe(Schema<BattleSystemMessageSlot>& schema);

    void SetAproMessage(std::string_view message);
    void SetAishaMessage(std::string_view message);
    void SetSystemMessage(std::string_view path, std::string_view nameKey);
    void SetNotice(std::string_view path, std::string_view message);

    Callback<> eventCallback;  // its time is over

private:
    void OnEnable() override;
    void Start() override;

    Ref<RectTransform> recTransform;
    std::array<Asset<Sprite>, 2> sprIcon;  // the fighter's portrait, the companion's
    Ref<Image> Icon;
    Ref<Text> text;
    Ref<CanvasGroup> canvasGroup;
    Tween mySequence;
    bool isStart = false;
};

/// Short lines with a portrait or an icon, at most three at a time. A fourth is dropped.
class BattleSystemMessage : public SceneSingleton<BattleSystemMessage> {
public:
    static void Describe(Schema<BattleSystemMessage>& schema);

    // These two take a text that is localised already.
    void ShowMessageApro(std::string_view text);
    void ShowMessageAisha(std::string_view text);
    /// Announces a drop by its picture and the key of its name.
    void ShowMessage(std::string_view path, std::string_view nameKey);
    /// A localised line beside a picture.
    void ShowNotice(std::string_view path, std::string_view text);
    void MoveTweeing(Ref<BattleSystemMessageSlot> slot);

private:
    static constexpr int kLines = 3;

    void Start() override;

    /// Empty when all are in use.
    Ref<BattleSystemMessageSlot> ShowFreeLine();

    Ref<BattleSystemMessageSlot> slotMessage;
    Ref<Transform> grid;
    std::queue<Ref<BattleSystemMessageSlot>> m_queueMessgePool;
    std::array<Ref<BattleSystemMessageSlot>, kLines> m_places;  // the line that shows at each place, from the top
    int m_playIndex = 0;                                        // the place of the line shown last
};
