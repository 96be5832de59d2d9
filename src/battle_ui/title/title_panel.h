#pragma once

#include "platform/scene/scene_object.h"

/// A panel that the title scene holds itself. Unlike a popup, it neither pauses the game nor saves.
class TitlePanel : public Component {
public:
    void Active() { object()->SetActive(true); }
    void Hide() { object()->SetActive(false); }
};

/// One that is confirmed or closed. Its callbacks stay set after they have run.
class TitleDialog : public TitlePanel {
public:
    void Close() { Answer(eventCallbackClose); }
    void OnClickOk() { Answer(eventCallbackOk); }

    Callback<> eventCallbackOk;
    Callback<> eventCallbackClose;

private:
    // Hidden first, so that the callback may show it again with other words.
    void Answer(const Callback<>& callback) {
        Hide();
        callback();
    }
};
