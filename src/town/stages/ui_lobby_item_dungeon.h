#pragma once

#include <vector>

#include "foundation/base/scene_component.h"
#include "town/common/town_ui.h"

class Button;
class Image;
class Text;
struct ItemDungeonEntity;

/// The ticket to a story chapter: locked, for sale, or cleared.
class UISlotItemDungeon : public SceneComponent {
public:
    static void Describe(Schema<UISlotItemDungeon>& schema);

    void SetData(const ItemDungeonEntity& param);
    void Clear() {}

    /// With the chapter, once it is paid for.
    Callback<int> eventCallback;

private:
    void Start() override;

    void Buy();

    Ref<Image> imageIcon;
    Ref<Image> imageStage;
    Ref<Text> textTitle;
    Ref<Text> textTicketPrice;
    Ref<Button> btnStageSelect;
    Ref<SceneObject> objLock;
    Ref<SceneObject> objLockText;
    Ref<SceneObject> objClear;
    int m_StageIndex = 0;  // the chapter
    int m_price = 0;
    town::PriceLook m_priceLook;
};

/// The story tab.
class UILobbyItemDungeon : public SceneComponent {
public:
    static void Describe(Schema<UILobbyItemDungeon>& schema);

    void SetData();
    void Close();
    void OnClickFunction(int index) { eventItemStage(index); }

    /// Starts the story run of a chapter.
    Callback<int> eventItemStage;

private:
    Ref<UISlotItemDungeon> m_slot;
    Ref<Transform> grid;
    std::vector<Ref<UISlotItemDungeon>> m_listSlotSkin;
};
