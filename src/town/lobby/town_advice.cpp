/*
 * Shows the advice after a lost run and lets a dot beat until it is put away. AfterRun sets
 * m_shown, Update starts beats while it is set, and Close clears it and stops them.
 */
#include "town/lobby/town_advice.h"

#include "foundation/profile/user_data.h"
#include "platform/ui/button.h"

void TownAdvice::Describe(Schema<TownAdvice>& schema) {
    schema.Required("card", &TownAdvice::card);
    schema.Required("dot", &TownAdvice::dot);
    schema.Required("beat", &TownAdvice::beat);
    schema.Optional("doneBy", &TownAdvice::doneBy);
}

void TownAdvice::Start() {
    // AfterRun may come before Start, and hiding the card then would undo it.
    if (!m_shown) {
        card->object()->SetActive(false);
        dot->SetActive(false);
    }
    card->onClick.Subscribe(Bind(this, &TownAdvice::Close));
    for (const Ref<Button>& button : doneBy) button->onClick.Subscribe(Bind(this, &TownAdvice::Close));
}

void TownAdvice::AfterRun() {
    // The game-over screen marks the run as lost; the town reads the mark once.
    if (!std::exchange(UserData::IsDeath, false)) return;
    m_shown = true;
    card->object()->SetActive(true);
    dot->SetActive(true);
}

bool TownAdvice::IsShown() const {
    return m_shown;
}

void TownAdvice::Update() {
    // Starts a beat only when the last has ended: 0.25 s up to 1.12, 0.25 s back and 0.9 s of rest
    // make 1.4 s.
    if (!m_shown || m_beat.IsPlaying()) return;
    m_beat = tween::MakeSequence(this)
                 .Append(tween::Scale(beat, 1.0f + kBeatGrowth, kBeatSeconds / 2.0f))
                 .Append(tween::Scale(beat, 1.0f, kBeatSeconds / 2.0f))
                 .AppendInterval(kBeatRestSeconds);
}

void TownAdvice::Close() {
    if (!std::exchange(m_shown, false)) return;
    card->object()->SetActive(false);
    dot->SetActive(false);
    // A beat can be cut off half grown, so the scale is put back by hand.
    m_beat.Kill();
    beat->localScale(Vector3(1.0f));
}
