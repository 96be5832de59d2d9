#pragma once

#include <memory>
#include <vector>

#include "foundation/base/scene_component.h"

class Button;
class Image;
class Text;
class UIFillAmount;
class UILobbyInventoryEquipItem;
class UISlotInvenEquip;
class UISlotMakeMaterial;
class UIStatUpDown;
struct ItemInfo;
struct Sprite;

/// The town's inventory tab: what Apro wears, his combat values, and below them the equipment sets or the goods.
class UILobbyInventory : public SceneComponent {
public:
    static void Describe(Schema<UILobbyInventory>& schema);

    /// Opens the tab, on the sets.
    void SetData();
    void Refresh();
    /// Empties the goods entries.
    void Close();
    void TapEquip();
    void TapGoods();
    void OnClickEquip(std::shared_ptr<ItemInfo> item, Asset<Sprite> image);

private:
    void Start() override;

    void DrawFighter();
    void ShowPage(bool goods);

    Ref<Text> textLv;
    Ref<Text> textHP;
    Ref<Button> btnTapEquip;
    Ref<Button> btnTapItem;
    Ref<Image> imageCharacter;
    Ref<UISlotInvenEquip> objSlotWeapon;
    Ref<UISlotInvenEquip> objSlotArmor;
    Ref<UISlotInvenEquip> objSlotGloves;
    Ref<UISlotInvenEquip> objSlotBoots;
    Ref<UISlotMakeMaterial> slotMaterial;  // the original of the goods entries
    Ref<UILobbyInventoryEquipItem> UIInventoryEquipItem;
    Ref<SceneObject> objMakeGoods;
    Ref<SceneObject> objNoGoods;
    Ref<UIStatUpDown> statAtk;
    Ref<UIStatUpDown> statCri;
    Ref<UIStatUpDown> statDef;
    Ref<UIStatUpDown> statHP;
    Ref<UIFillAmount> ExpFillAmount;
    std::vector<Ref<UISlotMakeMaterial>> m_listItemSlot;
};
