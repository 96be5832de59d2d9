#include "check_content/reach_checks.h"

namespace check {

// Each is described as placed by scenes, rooms or story steps, and no content that a player reaches holds it yet;
// one a line. None is waiting now: whatever is added to the game goes into content, or is marked where it is defined.
const std::vector<std::string_view> kAwaitingContent = {};

}  // namespace check
