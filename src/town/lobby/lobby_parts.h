#pragma once

// The small components of the town screen.

#include <string>

#include "foundation/base/scene_component.h"
#include "foundation/common/common_define.h"
#include "town/lobby/ui_lobby.h"

class Image;
struct Sprite;

/// The look of a tab button.
class UILobbyBtn : public Component {
public:
    using STATE_LOBBY = UILobby::STATE_LOBBY;

    static void Describe(Schema<UILobbyBtn>& schema);

    void Active(bool isActive) { objActive->SetActive(isActive); }
    bool IsOpen() const { return !objLock->activeSelf(); }
    /// The story tab is locked until the first wave stage is cleared.
    void LockCheck();

    STATE_LOBBY curState = STATE_LOBBY::NONE;

private:
    Ref<Image> btnImage;
    Ref<SceneObject> objLock;
    Ref<SceneObject> objActive;
};

/// The look of the button that leads to a wave run: locked until the chapter before the selected one is finished.
class UILobbyBtnBattleStart : public Component {
public:
    static void Describe(Schema<UILobbyBtnBattleStart>& schema);

    bool IsOpen() const { return m_IsOpen; }
    void LockCheck();

private:
    Asset<Sprite> imageOpen;
    Asset<Sprite> imageLock;
    Ref<Image> imageSprite;
    bool m_IsOpen = false;
};

/// The root of a chapter's scenery, with the places and poses of the two figures.
class UILobbyStage : public SceneComponent {
public:
    static void Describe(Schema<UILobbyStage>& schema);

    const std::string& GetAproAniTriggerName() const { return StrAproAniName; }
    const std::string& GetAishaAniTriggerName() const { return StrAishaAniName; }

    Ref<Transform> TrAproPos;
    Ref<Transform> TrAishaPos;

private:
    std::string StrAproAniName;
    std::string StrAishaAniName;
};

class UILobbyStageBtn : public Component {
public:
    static void Describe(Schema<UILobbyStageBtn>& schema);

    /// The selected chapter's emblem is the smaller one.
    void Active(bool isActive);

private:
    Ref<Image> imagBtn;
};

/// Names the menu that a toggle stands for.
class UISlotToggle : public Component {
public:
    static void Describe(Schema<UISlotToggle>& schema);

    CommonDefine::MenuType eMenuType{};
    Ref<Text> Title;
};
