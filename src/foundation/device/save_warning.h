#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/services/key_value_store.h"

class Text;

/// A line at the top of the screen that says why the game could not be saved. It takes no touches and stops nothing,
/// so that it is safe at any moment of play, and it stays over scene loads until it has been shown long enough. The
/// template is templates/screen/save_warning.
class SaveWarning : public Component {
public:
    static void Describe(Schema<SaveWarning>& schema);

    /// Shows the text, or shows it again for longer; in whatever scene is loaded.
    static void Show(std::string_view text);
    /// The text on screen; empty when none is.
    static std::string Shown();
    static void Dismiss();
    /// The key of the words that name the cause to the player.
    static std::string_view CauseKey(StoreCause cause);

private:
    void Awake() override;
    Routine IHide();

    Ref<Text> textMessage;
};
