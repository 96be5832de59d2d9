/*
 * Plays animations on the town's hero figures and dresses them in the skin that the user data
 * names. Both heroes share one loading path and differ in their asset pattern and the skin number
 * they read.
 */
#include "heroes/display/town_figures.h"

#include "foundation/base/asset_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/localization.h"

void TownFigure::Describe(Schema<TownFigure>& schema) {
    schema.Required("m_ani", &TownFigure::m_ani);
    schema.Required("skinMesh", &TownFigure::skinMesh);
}

void TownFigure::SetPlayAni(std::string_view strAni) {
    m_ani->SetTrigger(AnimationId(strAni));
}

void TownFigure::LoadSkin(std::string_view pathPattern, int skin) {
    // The mesh is put on in the callback, so the old one stays until the load delivers. Skin 3
    // turns the fighter's pattern into "heroes/apro/Skin_3".
    AssetManager::Instance()->Load<Mesh>(FormatText(pathPattern, skin), Bind(this, [this](Asset<Mesh> mesh) {
                                             if (mesh) skinMesh->sharedMesh(std::move(mesh));
                                         }));
}

void AproLobby::SetSkinChange() {
    LoadSkin(strSkinPath, UserData::User().SkinApro);
}

void AishaLobby::SetSkinChange() {
    LoadSkin(strSkinPath, UserData::User().SkinAisha);
}
