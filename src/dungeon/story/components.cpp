/*
 * Adds the story's components to the registry in three groups: event areas with chapter 3, the
 * triggers, and the opening. A new story component is added to one of them.
 */
#include "dungeon/story/components.h"

#include "dungeon/events/event_boss_trigger.h"
#include "dungeon/story/cut_scenes.h"
#include "dungeon/story/event_area.h"
#include "dungeon/story/event_story_trigger.h"
#include "dungeon/story/first_start.h"
#include "dungeon/story/hero_switch.h"

void RegisterStory(ComponentRegistry& registry) {
    registry.Add<EventArea, EventAreaSub, StoryChapter3, StoryChapter3_Start, StoryChapter3_End>();
    registry.Add<Trigger, StoryChapter2, EventStoryTrigger, EventBossTrigger, EventClearTrigger>();
    registry.Add<OpeningEvent, EventOpeningTrigger, EventOpening2Trigger, FirstStart>();
}
