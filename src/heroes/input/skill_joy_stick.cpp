/*
 * Each drag event slows the game and turns the finger's pull from the stick's rest position into
 * JoyVec, the knob's place and rot; letting go undoes all but rot.
 */
#include "heroes/input/skill_joy_stick.h"

#include "heroes/apro/apro_player.h"
#include "heroes/input/stick_pull.h"
#include "platform/ui/pointer.h"

void SkillJoyStick::Describe(Schema<SkillJoyStick>& schema) {
    schema.NeverPlaced("an aiming stick that no screen of the game shows; the movement stick steers");
    schema.Optional("actonSkillType", &SkillJoyStick::actonSkillType);
    schema.Required("Stick", &SkillJoyStick::Stick);
    schema.Required("Radius", &SkillJoyStick::Radius);
    schema.Command("Drag", &SkillJoyStick::Drag);
    schema.Command("DragEnd", &SkillJoyStick::DragEnd);
}

void SkillJoyStick::Start() {
    StickFirstPos = Stick->position();
    aniPlayer = scene::FindComponent<AproPlayer>();
}

void SkillJoyStick::Drag() {
    m_aiming.Hold(StickPull::kAimingTimeScale);
    const StickPull pull(StickFirstPos, ui::CurrentPointer().position);
    JoyVec = pull.direction;
    // The knob stops at Radius however far the finger goes: with a radius of 50, a finger 80
    // pixels away puts it 50 out.
    Stick->position(StickFirstPos + pull.KnobOffset(Radius));
    rot = pull.Heading();
}

void SkillJoyStick::DragEnd() {
    Stick->position(StickFirstPos);
    JoyVec = math::kZero;
    m_aiming.Release();
}
