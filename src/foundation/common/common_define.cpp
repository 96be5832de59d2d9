/*
 * Holds the current game state with its change event, and turns equipment grades into colours.
 */
#include "foundation/common/common_define.h"

#include "foundation/common/utility.h"
#include "platform/core/restored_at_reset.h"

Event<CommonDefine::GameSate> CommonDefine::eventGameState;
CommonDefine::GameSate CommonDefine::curState = GameSate::None;

static const RestoredAtReset restored(CommonDefine::eventGameState, CommonDefine::curState);

void CommonDefine::ChageState(GameSate state) {
    // Stored before the event is raised, so a handler that reads `curState` sees the new state.
    curState = state;
    Utility::SafeInvoke(eventGameState, curState);
}

Color CommonDefine::GetTierColor(eEQUIPGRADE type) {
    switch (type) {
        case eEQUIPGRADE::UNIQUE: return *Color::Parse(colorUnique);
        case eEQUIPGRADE::RARE: return *Color::Parse(colorRare);
        // NONE, NORMAL and PASSIVE share this colour.
        default: return *Color::Parse(colorNormal);
    }
}
