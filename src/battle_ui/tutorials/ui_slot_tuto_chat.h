#pragma once

#include <array>
#include <string_view>

#include "foundation/base/scene_component.h"
#include "foundation/common/common_define.h"

class Image;
class Text;
struct Sprite;

/// A speech bubble of a chat, which pops in whenever it is shown.
class UISlotTutoChat : public SceneComponent {
public:
    static void Describe(Schema<UISlotTutoChat>& schema);

    void SetData(std::string_view key, CommonDefine::CharacterType etype);
    Vector2 anchoredPos() const { return rectTrans->anchoredPosition(); }
    void anchoredPos(Vector2 value) { rectTrans->anchoredPosition(value); }

private:
    void OnEnable() override;

    Ref<Image> icon;
    std::array<Asset<Sprite>, 2> sprites;  // the fighter, the other speaker
    Ref<Text> textMessage;
    Ref<RectTransform> rectTrans;
};
