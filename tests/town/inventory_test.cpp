/*
 * Drives the town's inventory, crafting and shop screens through their buttons and compares the
 * account in UserData with the labels shown. The Inventory fixture builds a canvas, places or
 * opens a screen on it, and presses buttons by name; a test usually sets up gold, diamonds or
 * goods first and reads them again afterwards. One test runs in an arena instead of the town. The
 * last group opens popups and lists for the rows of the tables in several languages and looks for
 * badly set text.
 */
#include "platform/input/input.h"
#include "playtest/screen.h"
#include "support/arena_test.h"
#include "town/buffs/ui_lobby_inventory_aisha.h"
#include "town/buffs/ui_panel_popup_aisha_buy.h"
#include "town/common/town_ui.h"
#include "town/crafting/ui_panel_popup_enchant.h"
#include "town/crafting/ui_slot_make_item.h"
#include "town/inventory/item_detail_popups.h"
#include "town/inventory/purchase_popups.h"
#include "town/inventory/ui_lobby_inventory.h"
#include "town/inventory/ui_panel_popup_equip_detail.h"
#include "town/spare/equipment_cards.h"
#include "town/spare/messag_box_recovery.h"
#include "town/spare/ui_panel_popup_common.h"
#include "town/spare/ui_panel_popup_goods.h"
#include "town/spare/ui_slot_destory.h"
#include "town/spare/ui_slot_inven_item.h"

#include "foundation/device/localize_manager.h"

namespace {

using playtest::Find;
using playtest::FindAll;
using testing::IsEmpty;
using Goods = CommonDefine::ItemGoodsType;

class Inventory : public GameTest {
protected:
    Inventory() {
        DataTableHelper::Init();
        m_canvas = Build("{name: DynamicCanvas, extends: ui/canvas}");
    }

    // Spawns the part under the fixture's canvas and switches it on, whatever state its content
    // gives it. Part must be a component of the spawned object itself, as children are not
    // searched.
    template <class Part>
    Ref<Part> Place(std::string_view address) {
        const Ref<SceneObject> object = Spawn(address, {.parent = m_canvas->transform()});
        object->SetActive(true);
        return object->GetComponent<Part>();
    }
    // Steps a frame first, so that a screen opened just before is up to date when the button is
    // looked for. The click goes straight to the button and not through the input, so this does
    // not test whether a finger could reach it.
    static void Press(std::string_view button) {
        Step();
        Find(button)->GetComponent<Button>()->Click();
    }
    static std::string TextOf(std::string_view label) { return Find(label)->GetComponent<Text>()->text(); }
    // Also used to look up an item again: the tests count on a second call for the same ID giving
    // the item with its enchant kept, not a fresh one.
    static std::shared_ptr<ItemInfo> Own(uint32_t id) {
        UserData::AddEquiptem(id);
        return UserData::GetInvenEquipItem(id);
    }
    static Ref<UIPanelPopupEquipDetail> OpenDetail(uint32_t id, bool isTuto = false) {
        const auto popup = town::Open<UIPanelPopupEquipDetail>();
        popup->SetData(Own(id), nullptr, isTuto);
        return popup;
    }

private:
    Ref<SceneObject> m_canvas;
};

TEST_F(Inventory, EachKindOfEquipmentTakesItsOwnMaterialAndRaisesItsOwnStat) {
    // The member pointer lets one loop check a different stat for each kind of equipment. The IDs
    // are 24 apart, one from each kind.
    struct Case {
        uint32_t id;
        Goods material;
        int ItemInfo::*stat;
        int gain;
    };
    for (const Case& test : {Case{1, Goods::Iron, &ItemInfo::ATK, 8}, Case{25, Goods::Bone, &ItemInfo::DEF, 8},
                             Case{49, Goods::Bone, &ItemInfo::HP, 8}, Case{73, Goods::Iron, &ItemInfo::CRI, 4}}) {
        SCOPED_TRACE(test.id);
        // A copy, because the popup changes the shared item and the old stat is needed for the
        // comparison.
        const ItemInfo before = *Own(test.id);
        UserData::User().Gold = 1000;
        // One material pays for one enchant, while the gold would pay for many. The second press
        // thus fails for want of material, and the gold must stay at 1000 - 30 = 970. The purse is
        // filled anew for each item.
        UserData::AddGoodItem(test.material, 1);
        const auto popup = OpenDetail(test.id);
        Press("Enchant");
        Press("Enchant");  // nothing is left to pay with
        popup->Close();
        EXPECT_EQ(Own(test.id)->Enchant, 1);
        EXPECT_EQ((*Own(test.id)).*test.stat, before.*test.stat + test.gain);
        EXPECT_EQ(UserData::User().Gold, 970);
        // Goods that are used up leave no entry behind, not even one with a count of 0.
        EXPECT_TRUE(UserData::User().dicMakeData.empty());
    }
}

TEST_F(Inventory, TheTutorialGivesOneFreeEnchantAndNeverLocksThePlayerIn) {
    const auto popup = OpenDetail(1, true);
    Press("Close");
    // The first Close is refused: in the tutorial the card stays open until the item has been
    // enchanted.
    ASSERT_TRUE(popup->_activeSelf());
    Press("Enchant");
    Press("Enchant");
    EXPECT_EQ(Own(1)->Enchant, 1);
    // The second is not free, and the empty purse is told rather than only sounded.
    EXPECT_EQ(TextOf("UIPanelPopupNotify/Title"), "Not enough to enchant");
    EXPECT_EQ(
        TextOf("UIPanelPopupNotify/DescCenter"),
        "The next enchant takes 60 gold and 1 Iron, and you have 0 gold and 0 Iron. Runs in the dungeon bring both.");
    // The full address is needed, as the card behind the notice has a Close button too.
    Press("UIPanelPopupNotify/Close");
    Press("Close");
    EXPECT_FALSE(popup->_activeSelf());

    // Opened again, as after a quit before the tutorial's end, it gives nothing more.
    OpenDetail(1, true);
    Press("Enchant");
    EXPECT_EQ(Own(1)->Enchant, 1);
    Press("UIPanelPopupNotify/Close");
    Press("Close");
    EXPECT_FALSE(popup->_activeSelf());

    // With the item at 5, the card must close at once, with no press on Enchant before it.
    // Otherwise the player could be held there by an enchant that cannot be had.
    Own(1)->Enchant = 5;
    OpenDetail(1, true);
    Press("Close");
    EXPECT_FALSE(popup->_activeSelf());
}

TEST_F(Inventory, InTheTutorialATapBesideTheCardShakesItsPointerAndAfterTheEnchantTheClose) {
    const auto popup = OpenDetail(1, true);
    // Taps beside the card, then watches the named part for 20 frames and tells whether its scale
    // ever left 1. The half second at the end lets the shake run out, so that it is not seen by
    // the next call.
    const auto shaken = [&](std::string_view name) {
        const Ref<Transform> part = popup->transform()->Find(fmt::format("**/{}", name));
        input::Press({540, 40});  // on the dimmed screen below the card
        Step();
        input::Release();
        bool moved = false;
        for (int frame = 0; frame < 20; ++frame, Step()) moved |= part->localScale() != Vector3(1.0f);
        StepSeconds(0.5f);
        return moved;
    };
    EXPECT_TRUE(shaken("Pointer"));
    EXPECT_FALSE(shaken("Close")) << "the way out, which the first enchant keeps shut, was shown as the way on";
    Press("Enchant");
    EXPECT_TRUE(shaken("Close"));
}

TEST_F(Inventory, AWornSlotBouncesOnlyWhenItsItemChanges) {
    const auto tab = Place<UILobbyInventory>("town/inventory");
    const auto size = [] { return Find("WornWeapon/Icon")->rectTransform()->sizeDelta().x; };
    tab->SetData();
    tab->Refresh();
    // The first drawing of the weapon already worn must show it at full size, without a bounce.
    EXPECT_EQ(size(), 100);
    // Each new weapon starts the bounce again: after two frames the icon is under half its width
    // of 100, and after another 0.6 seconds it is back.
    for (const uint32_t id : {2, 3}) {
        UserData::Wear(Own(id));
        tab->Refresh();
        Step(2);
        EXPECT_LT(size(), 50);
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(size(), 100);
    }
}

TEST_F(Inventory, ABuffCountsAsSoonAsItIsEquippedUpgradedOrTakenOff) {
    // Asks the account and not the screen, so each check shows that the press before it took
    // effect at once.
    const auto value = [] { return UserData::TryGetValueAishaBuff(eAISHABUFF::CriticalUp); };
    UserData::AddAishaBuff(static_cast<uint32_t>(eAISHABUFF::CriticalUp));
    UserData::User().Diamond = 20;
    Place<UILobbyInventoryAisha>("town/companion")->SetData();
    Press("Buff11");
    Press("Equip");
    EXPECT_EQ(value(), 3);
    // The buff is tapped again before it is upgraded, as its popup is not counted on to stay open
    // after Equip.
    Press("Buff11");
    Press("Upgrade");
    Press("Upgrade");  // too dear by now
    EXPECT_EQ(value(), 6);
    Press("TakeOff");
    EXPECT_EQ(value(), std::nullopt);
}

TEST_F(Inventory, CraftingAsksTheAccountAndNotTheBarsThatItDrew) {
    UserData::User().Gold = 300;
    UserData::AddGoodItem(Goods::Tooth, 3);
    UserData::AddGoodItem(Goods::Cristal, 1);
    town::Open<UIPanelPopupEnchant>()->SetData();
    Press("CraftTab/Button");
    // Takes a tooth away behind the screen's back. The offer was drawn with 3 teeth in hand, and
    // buying must go by the 2 that are left, so the gold stays at 300.
    UserData::SubtractGoodsItem(Goods::Tooth, 1);
    Press("Offer[0]/Buy");
    EXPECT_EQ(UserData::User().Gold, 300);

    UserData::AddGoodItem(Goods::Tooth, 1);
    Press("Offer[0]/Buy");
    EXPECT_EQ(UserData::User().Gold, 150);
    // The recipe takes 3 teeth, 1 crystal and 150 gold. With both materials used up, the single
    // entry left is the item made, ID 7.
    EXPECT_THAT(UserData::User().dicMakeData, testing::ElementsAre(testing::Pair(7, 1)));
}

TEST_F(Inventory, AStatUpTakesDiamondsAndRedrawsTheOtherRows) {
    UserData::User().Diamond = 5;
    UserData::AddGoodItem(Goods::Iron, 1);
    UserData::AddGoodItem(Goods::Tooth, 1);
    town::Open<UIPanelPopupEnchant>()->SetData();
    // The first two offers share a material, of which there is just one. Buying the first must
    // turn this label to 0/1, although the second offer's own button was never pressed.
    EXPECT_EQ(TextOf("Offer[1]/Need1/Label"), "1/1");
    Press("Offer[0]/Buy");
    EXPECT_EQ(UserData::User().Diamond, 0);
    EXPECT_EQ(TextOf("Offer[1]/Need1/Label"), "0/1");
}

TEST_F(Inventory, ALostItemIsEitherRecoveredOrMadeUpFor) {
    const auto slot = Place<UISlotDestory>("town/shop/lost_item");
    // Without a recovery ticket the boots are not given back, and a stone comes in their place.
    slot->SetData(Own(51));  // rare boots
    Press("Recover");
    slot->RewardItem();
    EXPECT_EQ(UserData::GetGoodsItemCount(Goods::HpStone), 1);

    slot->SetData(Own(3));
    UserData::AddGoodItem(Goods::RecoveryTiket, 1);
    Press("Recover");
    slot->RewardItem();
    EXPECT_EQ(UserData::GetWeapon()->ID, 3u);
    // The ticket was spent, so only the stone from the first item is left among the goods.
    EXPECT_THAT(UserData::User().dicMakeData, testing::SizeIs(1));

    slot->SetData(Own(27));
    Place<MessagBoxRecovery>("town/shop/recovery_box")->ShowMessage(slot);
    // Buying does not bring the armour back for this account, whose ticket is gone. The
    // advertisement is the way that does, and the two checks on the worn armour tell them apart.
    Press("Buy");
    EXPECT_NE(UserData::GetArmor()->ID, 27u);
    Press("Ad");
    EXPECT_EQ(UserData::GetArmor()->ID, 27u);
}

TEST_F(Inventory, TheSkinOfferAnnouncesTheSkinByItsTranslatedName) {
    const SkinEntity& skin = DataTableHelper::GetSkin(2);
    // Exactly the price, so the purchase must go through and leave 0.
    UserData::User().Diamond = 50;
    town::Open<UIPanelPopupCommon>()->SetData(skin.ID, 50, skin.Image, skin.Name, skin.Desc);
    Press("Buy");
    EXPECT_TRUE(UserData::IsSkin(skin.ID));
    EXPECT_EQ(UserData::User().Diamond, 0);
    // The table holds a key for the name, so the popup has to translate it before it is shown.
    EXPECT_EQ(TextOf("UIPanelPopupInAppReward/Name"), town::Localized(skin.Name));
}

TEST_F(Inventory, TheGoodsPopupListsWhatIsLeftEachTimeItOpens) {
    UserData::AddGoodItem(Goods::Iron, 2);
    UserData::AddGoodItem(Goods::Bone, 5);
    town::Open<UIPanelPopupGoods>()->SetData();
    Press("Close");
    UserData::SubtractGoodsItem(Goods::Iron, 2);
    town::Open<UIPanelPopupGoods>()->SetData();
    // The iron was used up between the two openings, so its entry must be gone and not stand there
    // with x0. The count is asserted first, because the label read next relies on the right entry
    // being left.
    ASSERT_EQ(FindAll("Count").size(), 1u);
    EXPECT_EQ(TextOf("Goods3/Count"), "x5");
}

TEST_F(Inventory, AnItemRowShowsEquipmentOrUsesUpAMaterial) {
    const auto row = Place<UISlotInvenItem>("town/shop/item_row");
    Own(2)->Enchant = 2;
    row->SetData(Own(2));
    EXPECT_EQ(TextOf("First"), "ATK: 200(+2)");
    EXPECT_FALSE(FindAll("Passive").empty());

    UserData::AddGoodItem(Goods::Circinus, 2);
    // The same row is filled again, this time with a material, so it has to switch from one layout
    // to the other. Using one of the two leaves x1.
    row->SetData(DataTableHelper::GetMaterialItem(Goods::Circinus), 2);
    Press("Use");
    EXPECT_EQ(TextOf("Goods/Count"), "x1");
}

TEST_F(Inventory, TheChoiceRowShowsTableValuesAndTheInfoPanelTheItemsOwn) {
    const auto armor = Own(27);
    const int tableDefence = armor->DEF;
    // Changes the item but not its table row, so that the two sources of the value differ by 7.
    // Had they stayed equal, a screen that reads the wrong one would still pass.
    armor->DEF += 7;
    Place<UISlotInvenItemSelect>("town/shop/choice_row")->SetData(armor);
    EXPECT_EQ(TextOf("First"), fmt::format("DEF: {}", tableDefence));

    const auto panel = Place<UISlotEquipInven>("town/shop/item_info");
    panel->SetData(*armor, nullptr);
    EXPECT_EQ(TextOf("ValueA"), std::to_string(armor->DEF));
    EXPECT_THAT(FindAll("Passive"), IsEmpty());
    Press("Close");
    EXPECT_FALSE(panel->object()->activeSelf());
}

using InventoryInARun = ArenaTest;

TEST_F(InventoryInARun, AMaterialOfferSellsWhileTheGoldLasts) {
    Enter();
    const Ref<SceneObject> offer = Spawn("town/shop/material_offer");
    offer->GetComponent<UISlotMakeItem>()->SetData(DataTableHelper::GetMaterialItem(Goods::Iron));
    // One short of two purchases at 30 gold: the first press leaves 29, and the second must sell
    // nothing.
    UserData::User().Gold = 59;
    Step();
    for (int press = 0; press < 2; ++press) offer->GetComponentInChildren<Button>()->Click();
    EXPECT_EQ(UserData::GetGoodsItemCount(Goods::Iron), 1);
    EXPECT_EQ(UserData::User().Gold, 29);
}

// The parameter is the number of a language. It is set after the base fixture has built its canvas
// but before a test opens a screen, so the texts read are in that language.
class InventoryTexts : public Inventory, public testing::WithParamInterface<int> {
protected:
    InventoryTexts() { LocalizeManager::Instance()->SetLanguae(GetParam()); }

    // The step gives new or moved texts a frame to be laid out before they are judged.
    static void Proofread() {
        Step();
        EXPECT_THAT(playtest::TextProblems(), IsEmpty());
    }
    // The arguments are passed on to the popup's SetData, whatever these are for its type. The
    // popup is closed again, so that its texts do not lie over those of the next one.
    template <class Popup, class... Arguments>
    static void ProofreadPopup(const Arguments&... arguments) {
        const Ref<Popup> popup = town::Open<Popup>();
        popup->SetData(arguments...);
        Proofread();
        popup->Close();
    }
    // Scrolls the list in steps of 300 and proofreads at each stop, so rows further down are
    // judged too. A content 700 high is read at 0, 300 and 600. The step before the loop lets the
    // list take its size; at a height of 0 the loop would check nothing.
    static void ProofreadList(std::string_view name) {
        const Ref<RectTransform> content = Find(name)->rectTransform();
        Step();
        for (float y = 0; y < content->size().y; y += 300) {
            content->anchoredPosition({0, y});
            Proofread();
        }
    }
};

TEST_P(InventoryTexts, EveryRowOfTheTablesFitsItsPopup) {
    for (const EquipEntity& row : DataTableHelper::GetEquipItem()) {
        ProofreadPopup<UIPanelPopupEquipBuy>(row.ID);
        ProofreadPopup<UIPanelPopupEquipDetail>(Own(row.ID), nullptr, false);
    }
    for (const AishaBuffEntity& row : DataTableHelper::GetAishaBuffList()) {
        // The buff is added before its popups open, so both are read as they look for a buff that
        // the account has.
        UserData::AddAishaBuff(row.ID);
        ProofreadPopup<UIPanelPopupEquipBuyAisha>(row.ID);
        ProofreadPopup<UIPanelPopupAishaBuy>(row.ID, 0);
    }
    for (const auto& row : DataTableHelper::GetMaterialItem()) ProofreadPopup<UIPanelPopupItemDetailSell>(row);
    for (const auto& row : DataTableHelper::GetListStatUp()) ProofreadPopup<UIPanelPopupItemDetail>(row);
    ProofreadPopup<UIPanelPopupEnchant>();
}

TEST_P(InventoryTexts, EveryRowOfTheTablesFitsItsList) {
    // A count of 999 gives the labels three digits to fit, where a fresh account would show no
    // goods at all.
    for (const auto& row : DataTableHelper::GetMaterialItem()) UserData::AddGoodItem(row.ID, 999);
    const auto inventory = Place<UILobbyInventory>("town/inventory");
    inventory->SetData();
    ProofreadList("Sets/Content");
    inventory->TapGoods();
    ProofreadList("Goods/Content");
    // Hidden before the companion's screen is placed on the same canvas, or the texts of the two
    // would be reported as overlapping.
    inventory->SetActive(false);

    const auto companion = Place<UILobbyInventoryAisha>("town/companion");
    companion->SetData();
    for (int slot = 0; slot < 4; ++slot) {
        companion->OnClickTap(slot, 0);
        Proofread();
    }
}

// Runs both tests above once for each of the language numbers 0, 1 and 2. A further language is
// proofread only when its number is added here.
INSTANTIATE_TEST_SUITE_P(Languages, InventoryTexts, testing::Values(0, 1, 2));

}  // namespace
