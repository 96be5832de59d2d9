#pragma once

#include <set>
#include <string>

#include "platform/engine.h"

class IndicatorArrow;
class Text;

/// Says what the context button will do while it shows, and what it did once tapped. Its key alone tells a new
/// player nothing: a marker stands over the thing that it uses, the button names the deed ("Kick", "Open"), and the
/// companion says once a floor what the key is for; after the tap the marker stays over the thing a moment, grown,
/// as it moves.
class UseCue : public Component {
public:
    static void Describe(Schema<UseCue>& schema);

    static constexpr float kMarkerHeight = 2.6f;      // metres above the thing's feet
    static constexpr float kUsedSeconds = 1.6f;       // the marker stays over a used thing so long
    static constexpr float kFirstHintSeconds = 0.8f;  // of the button showing before she explains it

private:
    void Start() override;
    void LateUpdate() override;

    bool PlaceOver(Ref<Transform> thing, float growth);

    Ref<IndicatorArrow> arrow;
    Ref<Text> verb;
    Color color{1.0f, 0.82f, 0.4f};

    Ref<Transform> m_used;
    float m_usedFor = 0.0f;
    float m_offeredFor = 0.0f;
    bool m_toldThisFloor = false;
};
