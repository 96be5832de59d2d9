#pragma once

#include <array>
#include <vector>

#include "platform/engine.h"

class Image;
struct Sprite;
class Text;

/// The icons of the active curses. A tap on one explains it.
class UICurse : public Component {
public:
    static void Describe(Schema<UICurse>& schema);
    void Validate() const override;

    void SetCurse();
    void Active() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
    void OnClickFunction(int index);

private:
    std::vector<Ref<SceneObject>> objSlot;
    std::vector<Ref<Image>> Images;
    Asset<Sprite> SprEmpty;
};

/// The icons of the companion's first four equipped buffs. A slot's object is named after its buff's id.
class UIAishaBuff : public Component {
public:
    static void Describe(Schema<UIAishaBuff>& schema);

    void SetPassive();
    void OnClickFunction(Ref<SceneObject> slot);

private:
    void Start() override;

    std::array<Ref<SceneObject>, 4> obj;
    std::array<Ref<Image>, 4> Buff;
    Asset<Sprite> SprEmpty;
};

/// The account's gold as a text.
class UIGold : public Component {
public:
    static void Describe(Schema<UIGold>& schema);

    void UpdateGold();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> textGold;
};
