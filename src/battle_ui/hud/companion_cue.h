#pragma once

#include "platform/engine.h"

class AishaFSM;
class AproPlayer;
class Button;
class CharacterMoveJoyStick;
class IndicatorArrow;

/// Says where the companion is whenever she holds the fighter back unseen. Loose from his hand she stays behind, and
/// the fighter is fetched back to her or stopped at ways that wait for both; spent, she does not walk at all. So an
/// arrow at the screen's edge points to her while she is out of sight and away, a marker stands over her while she is
/// spent, the hand button beats while her hand is the way on, and she calls to a player who pushes on with no headway.
class CompanionCue : public Component {
public:
    static void Describe(Schema<CompanionCue>& schema);

    static constexpr float kAwayMetres = 6.0f;      // beyond this, out of sight, the arrow points to her
    static constexpr float kStalledSeconds = 0.8f;  // of pushing the stick with no headway, before she calls
    static constexpr float kRepeatSeconds = 8.0f;   // of more of the same before she calls again
    static constexpr float kHeadwayMetres = 0.6f;   // from where he stood, that counts as getting on

private:
    void Start() override;
    void LateUpdate() override;

    /// Where the arrow goes and how it turns; false when it is not wanted.
    bool PlaceArrow(const AproPlayer& apro, const AishaFSM& aisha, bool spent);
    bool IsStalled(const AproPlayer& apro, const CharacterMoveJoyStick& stick);
    void Say(const char* key);
    void Beat();
    void Rest();

    Ref<IndicatorArrow> arrow;
    Ref<Button> btnHand;
    Color color{1.0f, 0.6f, 0.8f};

    Vector3 m_anchor{0.0f};
    float m_stalled = 0.0f;
    float m_due = kStalledSeconds;
    bool m_toldSpent = false;
    bool m_wasFetched = false;
    float m_quietUntil = 0.0f;  // game time before which she calls no more
    Tween m_beat;
};
