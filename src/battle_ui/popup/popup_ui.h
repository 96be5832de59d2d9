#pragma once

#include <string>
#include <string_view>

#include "battle_ui/popup/base_popup.h"
#include "foundation/base/scene_singleton.h"

/// The popups of a scene. Each is made on first request from the template that bears its class name, and then reused.
class PopupUI : public SceneSingleton<PopupUI> {
public:
    /// With `isActive` it is opened at time scale 1; to open it frozen, pass false and call its `Active(0)`.
    /// Empty for an empty name; throws for a name without a popup template.
    Ref<BasePopup> GetPanel(std::string_view panelName, bool isActive);

    template <class T>
    Ref<T> GetPanel(std::string_view panelName, bool isActive = true) {
        const Ref<BasePopup> panel = GetPanel(panelName, isActive);
        if (panel && !panel.As<T>()) panel->Reject("it is no " + TypeName(typeid(T)));
        return panel.As<T>();
    }

    /// The popup of that class: `GetPanel<UIPanelPopupNotify>()`.
    template <class T>
    Ref<T> GetPanel() {
        return GetPanel<T>(TypeName(typeid(T)));
    }

    /// The same without opening it.
    template <class T>
    Ref<T> GetHiddenPanel() {
        return GetPanel<T>(TypeName(typeid(T)), false);
    }

    void InitData();
    static std::string MakeResourcesPath(std::string_view panelName);

private:
    void OnAwake() override { InitData(); }

    Ref<BasePopup> CreatePanel(std::string_view panelName);

    Ref<Transform> parent;
    Dictionary<std::string, Ref<BasePopup>> m_dictPanel;
};
