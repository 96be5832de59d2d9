#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_id.h"
#include "platform/animation/pose.h"

/// An animator's parameters, states and transitions; docs/content.md describes the file.
struct StateMachine {
    enum class ParameterType { Bool, Int, Float, Trigger };

    struct Parameter {
        std::string name;
        int32_t id;
        ParameterType type;
        float initial;
    };

    /// A clip, or a choice between motions by the value of a parameter.
    struct Motion {
        std::optional<ClipMotion> clip;
        float speed = 1.0f;
        size_t parameter = 0;
        bool blends = false;  // between the two nearest; otherwise the nearest is taken
        float threshold = 0.0f;
        std::vector<Motion> choices;  // by rising threshold
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater, AtMost, AtLeast };

        bool Holds(float actual) const;

        size_t parameter;
        Test test;
        float value;
    };

    struct Transition {
        size_t to;
        std::vector<Condition> conditions;
        float earliest;  // passes through the state that it leaves
        float fadeSeconds;
    };

    struct State {
        std::string name;
        int32_t nameId;
        int32_t pathId;
        Motion motion;
        bool loops = false;
        bool isFinal = false;  // the transitions from any state do not leave it
        std::optional<size_t> speedParameter;
        std::vector<Transition> transitions;
    };

    static constexpr std::string_view kLayerName = "Base Layer";

    static constexpr AssetKind kKind{"animators", ".json"};
    static Asset<StateMachine> Load(const AssetFile& file);

    std::optional<size_t> FindParameter(AnimationId id) const;
    std::optional<size_t> FindState(AnimationId id) const;
    /// Whether the state exists and each clip that can play in it calls one of the events.
    bool EveryClipCalls(AnimationId state, const std::vector<std::string_view>& anyOf) const;

    std::string address;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
    size_t start = 0;
    TargetList targets;
};
