#pragma once

#include <vector>

#include "platform/engine.h"

class Button;

/// After a run lost, the camp says what to do next: the companion's card names the way to grow stronger and to set
/// out again, and a dot beats on the gear tab. It asks for nothing: a tap on the card puts it away, and so does any
/// of the buttons it speaks of, once pressed; it is not shown again for that fall.
class TownAdvice : public Component {
public:
    static void Describe(Schema<TownAdvice>& schema);

    /// Shows the advice when the run that led here was lost, once for each such run.
    void AfterRun();
    bool IsShown() const;

    static constexpr float kBeatSeconds = 0.5f;
    static constexpr float kBeatGrowth = 0.12f;
    static constexpr float kBeatRestSeconds = 0.9f;

private:
    void Start() override;
    void Update() override;

    void Close();

    Ref<Button> card;
    Ref<SceneObject> dot;             // on the gear tab
    Ref<Transform> beat;              // the tab that beats
    std::vector<Ref<Button>> doneBy;  // the buttons the card speaks of

    bool m_shown = false;
    Tween m_beat;
};
