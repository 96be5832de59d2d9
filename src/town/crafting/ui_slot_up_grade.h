#pragma once

#include <array>

#include "battle_ui/popup/ui_slot_bases.h"

class Button;
class Image;
class SubtracGoods;
class Text;
struct Entity;
struct MakeData;
struct MakeMaterialEntity;
struct Sprite;
struct StatusShopEntity;

/// A purchase that takes two materials: a stat-up for diamonds, or a crafted material for gold.
class UISlotUpGrade : public UIScrollerSlotBase {
public:
    static void Describe(Schema<UISlotUpGrade>& schema);

    enum class eTapType { Enchant, MakeItem };

    /// One of the two materials.
    struct MakeParam {
        static void Describe(Schema<MakeParam>& schema);

        void SetData(const MakeData& need);
        /// Shows how much of it the account holds.
        void Refresh() const;
        /// Whether the account holds enough of it.
        bool IsGoods() const;

        Ref<Image> icon;
        Ref<Image> fillAmount;
        Ref<Text> desc;
        uint32_t id = 0;
        int Count = 0;
    };

    void SetData(const StatusShopEntity& row);
    void SetData(const MakeMaterialEntity& row);
    void RefreshGoods();
    void MaxCheck();
    bool IsGoods() const;
    void Clear();

    /// Runs after a purchase.
    Callback<> eventCallback;

private:
    void Start() override;

    void Offer(eTapType type, const Entity& row, int price, uint32_t recipe);
    void ShowMaximum(bool reached);
    void Buy();

    std::array<MakeParam, 2> datas;
    Ref<Text> textPrice;
    Ref<Image> priceIcon;
    std::array<Asset<Sprite>, 2> priceIcons;  // diamonds, gold
    Ref<SubtracGoods> subtracGoods;
    Ref<SubtracGoods> subtracUp;
    Ref<SubtracGoods> subtracReward;
    Ref<SceneObject> objMax;
    Ref<Button> btnClick;
    Asset<Sprite> DefaultIcon;
    int m_price = 0;
    eTapType m_eTapType = eTapType::Enchant;
    const StatusShopEntity* m_statusShop = nullptr;
    const MakeMaterialEntity* m_makeMaterial = nullptr;
};
