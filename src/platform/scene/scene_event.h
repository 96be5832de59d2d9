#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

/// A command of one component, looked up by name.
struct CommandTarget {
    /// Finds "Hide" or "Wall.Hide" among the object's components; `command` is null when none has it.
    static CommandTarget Find(const SceneObject& object, std::string_view name);

    Ref<Component> component;
    const TypeInfo::Command* command = nullptr;
};

/// Calls wired in content:
///     - {target: ./Wall, call: Hide}
///     - {target: /Story, call: Trigger.Reward, with: 46}
///     - {target: ./Torch, call: SetActive, with: false}
/// `target` defaults to the object itself. A call whose target is gone is skipped.
class SceneEvent {
public:
    /// Whether any call is wired.
    explicit operator bool() const { return !m_calls.empty(); }
    void Invoke() const;
    /// A command that takes a number and has no `with` receives `value`.
    void Invoke(float value) const;

private:
    friend struct Codec<SceneEvent>;

    struct Call {
        Ref<SceneObject> object;
        CommandTarget target;  // no command: the object's own SetActive
        Node argument;
    };

    void Run(const Node& eventArgument) const;

    std::vector<Call> m_calls;
};

template <>
struct Codec<SceneEvent> {
    static void Read(SceneEvent& event, const Node& node, const ReadContext& context);
    static void Redirect(SceneEvent& event, const CloneMap& clones);
};
