/*
 * Makes popups from their templates and keeps them by name. GetPanel looks the name up, has
 * CreatePanel load, check and clone the template if it is new, then lays the panel out and opens
 * it if asked.
 */
#include "battle_ui/popup/popup_ui.h"

void PopupUI::InitData() {
    const Ref<SceneObject> canvas = scene::Find("DynamicCanvas");
    if (!canvas) throw std::runtime_error("the scene has no \"DynamicCanvas\" for its popups");
    parent = canvas->transform();
}

std::string PopupUI::MakeResourcesPath(std::string_view panelName) {
    return fmt::format("popups/{}", panelName);
}

Ref<BasePopup> PopupUI::CreatePanel(std::string_view panelName) {
    const Ref<SceneObject> original = content::LoadResource<SceneObject>(MakeResourcesPath(panelName));
    const Ref<BasePopup> popup = original->GetComponent<BasePopup>();
    // Checked before the clone is made and stored. The rectangle is needed because GetPanel sets
    // its offsets on every request.
    if (!popup || !original->rectTransform()) throw ContentError(original->source(), "this is no popup");
    // Cloned hidden, so that the popup wakes when it is first shown, and under its canvas.
    original->SetActive(false);
    return m_dictPanel[std::string(panelName)] = Instantiate(popup, {.parent = parent});
}

Ref<BasePopup> PopupUI::GetPanel(std::string_view panelName, bool isActive) {
    if (panelName.empty()) return nullptr;
    // Runs on every request, so a scene without the canvas throws even for a panel that was made
    // before.
    InitData();
    const auto known = m_dictPanel.find(std::string(panelName));
    const Ref<BasePopup> panel = known != m_dictPanel.end() ? known->second : CreatePanel(panelName);

    const Ref<RectTransform> rect = panel->rectTransform();
    // Zero offsets put the panel's edges on its anchors. This is repeated for a reused panel,
    // which undoes any shift or scaling since its last showing.
    rect->offsetMin({});
    rect->offsetMax({});
    rect->localScale(math::kOne);
    if (isActive) panel->Active(1.0f);
    return panel;
}
