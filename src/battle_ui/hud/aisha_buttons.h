#pragma once

#include "foundation/base/scene_component.h"

class AishaFSM;
class Button;
class Image;

/// A button of the steered companion, which ignores presses during its cool-down.
class AishaButton : public SceneComponent {
public:
    static void Describe(Schema<AishaButton>& schema);

private:
    void Start() override;

    virtual void Act(AishaFSM& aisha) = 0;
    void OnPress();

    Ref<Button> btnActiveSkill;
    Ref<Image> fillAmount;
    float CoolTime = 0.0f;
    bool isActive = false;  // the cool-down is running
};

class BtnActiveHealAisha : public AishaButton {
    void Act(AishaFSM& aisha) override;
};

class BtnActiveSkillAisha : public AishaButton {
    void Act(AishaFSM& aisha) override;
};
