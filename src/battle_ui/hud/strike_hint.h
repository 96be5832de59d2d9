#pragma once

class AproPlayer;
class CharacterMoveJoyStick;

/// The fighter strikes only once the stick is let go. A newcomer who keeps holding it while monsters close in is told
/// so by the companion, in the moment: after a few seconds of walking among them without a blow.
class StrikeHint {
public:
    /// Once a frame, with the stick that drives him and the frame's game seconds: whether her line is due now.
    bool Due(const AproPlayer& apro, const CharacterMoveJoyStick& stick, float seconds);

    static constexpr float kFirstSeconds = 2.0f;   // of holding the stick among monsters with no blow struck
    static constexpr float kRepeatSeconds = 8.0f;  // more of the same before she says it again
    static constexpr int kLearntBlows = 5;         // blows begun by letting go, after which she says it no more

private:
    float m_walked = 0.0f;  // seconds among monsters since the last blow
    float m_due = kFirstSeconds;
    int m_blows = 0;
    bool m_wasStriking = false;
};
