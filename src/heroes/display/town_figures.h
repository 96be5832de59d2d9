#pragma once

#include <string_view>

#include "foundation/base/scene_component.h"

class Animator;
class SkinnedMeshRenderer;

/// A hero as a figure of the town's scenery, with no behaviour of its own.
class TownFigure : public SceneComponent {
public:
    static void Describe(Schema<TownFigure>& schema);

    /// Fires the animator's trigger of that name.
    void SetPlayAni(std::string_view strAni);

protected:
    /// A failed load leaves the mesh as it is.
    void LoadSkin(std::string_view pathPattern, int skin);

private:
    Ref<Animator> m_ani;
    Ref<SkinnedMeshRenderer> skinMesh;
};

class AproLobby : public TownFigure {
public:
    static constexpr std::string_view strSkinPath = "heroes/apro/Skin_{0}";

    /// Puts on the equipped skin.
    void SetSkinChange();
};

class AishaLobby : public TownFigure {
public:
    static constexpr std::string_view strSkinPath = "heroes/aisha/AishaSkin_{0}";

    /// Puts on the equipped skin.
    void SetSkinChange();
};
