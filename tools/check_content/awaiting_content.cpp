#include "check_content/reach_checks.h"

namespace check {

// Each is described as placed by scenes, rooms or story steps, and no content that a player reaches holds it yet.
const std::vector<std::string_view> kAwaitingContent = {
    "story command BossClear",        "story command FadeInBossStage",         "story command FadeInResult",
    "story command SetTutoEvent",     "story command ShowEvetPotionShopPopup", "story command StoryChapter_1_10",
    "story command StoryChapter_1_6", "story command StoryChapter_Boss",       "story command StoryChapter_Clear",
};

}  // namespace check
