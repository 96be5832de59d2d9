#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/services/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// Short forms of what every screen does.

/// The interface text of the key.
std::string Localized(std::string_view key);
void PlayUiSound(std::string_view name);
/// Switches the component's object.
void Show(Ref<Component> component, bool shown = true);
/// From the built-in resources. An empty address gives no picture.
void ShowPicture(Ref<Image> image, std::string_view address);
