#pragma once

#include "platform/content/assets.h"
#include "platform/levelgen/level_piece.h"

/// The order in which pieces make a level. docs/content.md describes how one is written.
struct LevelFlow {
    /// Both ends included.
    struct Count {
        int least = 1;
        int most = 1;
    };

    /// One of `pieces`, or else a run of `steps`; either so many times over.
    struct Step {
        std::vector<std::string> pieces;  // template addresses
        std::vector<Step> steps;
        Count repeat;
        std::vector<Side> leaveBy;  // empty: any side
    };

    struct Branch {
        Count count;
        std::vector<std::string> from;  // the pieces that it may set out from; empty: any
        std::vector<Step> path;
    };

    static constexpr AssetKind kKind{"levels/flows", ".json"};
    static Asset<LevelFlow> Load(const AssetFile& file);

    SourceLocation source;
    std::vector<Step> path;
    std::vector<Branch> branches;
    std::vector<std::string> backdrop;  // square pieces that fill the land around the level
    std::vector<std::string> extras;    // templates that the level holds once, such as its light and fog
};
