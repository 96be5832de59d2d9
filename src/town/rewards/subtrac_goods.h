#pragma once

#include <array>
#include <string_view>

#include "platform/engine.h"

class Image;
class Text;
struct Sprite;

/// A label with an icon that shows a price paid or a gain, and fades as it rises. Its template is town/floating_goods.
class SubtracGoods : public Component {
public:
    static void Describe(Schema<SubtracGoods>& schema);

    void SetDataSubtrac(int value, bool IsGold);
    void SetDataAdd(int value, bool IsGold);
    // These two leave the icon as it is.
    void SetUpGradeText(int num);
    void SetSubTracText(int num);
    void SetIcon(Asset<Sprite> sprite);

private:
    void Update() override;

    void Launch(std::string_view text);
    void SetAlpha(float alpha);

    Ref<Text> price;
    Ref<Image> icon;
    std::array<Asset<Sprite>, 2> sprites;  // diamonds, gold
    float speed = 30.0f;
    Color m_color;
    Color m_colorIcon;
    float m_startY = 0.0f;
    bool IsStart = false;  // `m_startY` is known
};
