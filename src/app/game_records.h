#pragma once

#include <vector>

#include "platform/services/overlay_games.h"

// What the games service's overlays list, read from the account.
std::vector<GameRecord> Achievements();
std::vector<GameRecord> PersonalBests();
