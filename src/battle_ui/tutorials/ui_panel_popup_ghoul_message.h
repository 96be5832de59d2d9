#pragma once

#include "town/tutorials/base_popup_tuto_town.h"

class Image;

/// A conversation of the story before a picture, which fades away after the last line.
class UIPanelPopupGhoulMessage : public BasePopupTutoTown {
public:
    static void Describe(Schema<UIPanelPopupGhoulMessage>& schema);

private:
    void OnClickNext() override;

    Ref<Image> images;
    Tween m_fade;
};
