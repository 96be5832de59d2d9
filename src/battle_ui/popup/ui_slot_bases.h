#pragma once

#include <string>
#include <string_view>

#include "foundation/base/scene_component.h"

class Button;
class Image;
class Text;
struct Sprite;

/// Base of a list row with an icon and two localised texts. A row may do without any of the three.
class UIScrollerSlotBase : public SceneComponent {
public:
    static void Describe(Schema<UIScrollerSlotBase>& schema);

    void SetSprite(Asset<Sprite> sprite);
    static std::string LocalizeString(std::string_view key);
    // An empty key gives the empty text.
    void SetTitle(std::string_view key);
    void SetDesc(std::string_view key);
    /// With no-break spaces, so that it wraps only at its own line breaks.
    void SetDescReplace(std::string_view key);

protected:
    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Image> imageIcon;
};

/// Base of a row with a button, whose subclasses fill it themselves.
class UISlotBase : public SceneComponent {
public:
    static void Describe(Schema<UISlotBase>& schema);

protected:
    Ref<Text> title;
    Ref<Text> Desc;
    Ref<Image> Icon;
    Ref<Button> btnClick;
};

/// A row of three buttons.
class UISlotBuff : public Component {
public:
    static void Describe(Schema<UISlotBuff>& schema);

    Ref<Button> bntSlot1;
    Ref<Button> bntSlot2;
    Ref<Button> bntSlot3;
};
