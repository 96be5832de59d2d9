#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

/// A room of turrets, run by scene events: they are set up one by one before the camera, and then let loose.
class BattleAreaShooting : public Component {
public:
    static void Describe(Schema<BattleAreaShooting>& schema);

    /// Sets up the first of `m_TrapName`, and leaves the camera on the last turret.
    void CreateMonster();
    /// Sets up plain turrets, takes the camera back and raises `evnetTrigger`.
    void CreateTrapMonster();
    /// `evnetTrigger` is raised when the last turret falls.
    void StartBattle();

private:
    void Start() override;

    Routine ICreate(std::string address);
    Routine ICreateAndReport();
    void EndBattle();

    std::vector<Ref<Transform>> m_TrMonGenPos;
    std::vector<std::string> m_TrapName;  // addresses
    std::vector<Ref<SceneObject>> battleBlock;
    SceneEvent evnetTrigger;
    Ref<SceneObject> objTrap;  // what the turrets are cloned from
    std::vector<Ref<SceneObject>> listObject;
};
