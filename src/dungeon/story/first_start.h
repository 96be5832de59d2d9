#pragma once

#include <string>
#include <vector>

#include "dungeon/run/dungeon_start_up.h"

/// Sets up "Opening3". The cut-scenes all end by loading that scene, so this first leads to each of them, once a
/// sitting; then it builds the level of the lessons.
class FirstStart : public DungeonStartUp {
public:
    static void Describe(Schema<FirstStart>& schema);

private:
    void Start() override;

    Routine SetUp();

    std::vector<std::string> m_cutScenes;
    Vector3 m_companionStart;
    SceneEvent m_onReady;
};
