/*
 * Turns calls wired in content into commands on live components and runs them. Reading resolves
 * each name to a component and command and checks a given argument, so Run only has to skip
 * targets that have gone. After cloning, Redirect points the calls at the clone's own objects.
 */
#include "platform/scene/scene_event.h"

#include <fmt/format.h>

CommandTarget CommandTarget::Find(const SceneObject& object, std::string_view name) {
    // "Wall.Hide" splits at 4 into the type "Wall" and the command "Hide". Without a dot the type
    // is empty and npos + 1 wraps to 0, so the substr below yields the whole name. The first
    // component that has the command wins.
    const size_t dot = name.find('.');
    const std::string_view typeName = dot == std::string_view::npos ? "" : name.substr(0, dot);
    for (Component* component : object.components()) {
        const TypeInfo& info = component->type().info;
        if (!typeName.empty() && info.name != typeName) continue;
        if (const TypeInfo::Command* command = info.FindCommand(name.substr(dot + 1))) return {component, command};
    }
    return {};
}

void SceneEvent::Invoke() const {
    Run(Node());
}

void SceneEvent::Invoke(float value) const {
    Run(Node::Scalar(fmt::format("{}", value)));
}

void SceneEvent::Run(const Node& eventArgument) const {
    for (const Call& call : std::vector(m_calls)) {  // a copy: a command may rewire or destroy the event
        if (!call.target.command) {
            // Read insists on a boolean `with` for SetActive, so the event's own argument is not
            // consulted here.
            if (call.object) call.object->SetActive(call.argument.As<bool>());
        } else if (Component* component = call.target.component.get()) {
            (*call.target.command)(*component, call.argument ? call.argument : eventArgument);
        }
    }
}

void Codec<SceneEvent>::Read(SceneEvent& event, const Node& node, const ReadContext& context) {
    event.m_calls.clear();
    // A single map is read as a list of one call.
    for (const Node& item : node.IsMap() ? std::span(&node, 1) : node.items()) {
        item.AllowOnly({"target", "call", "with"});
        SceneEvent::Call call{.argument = item["with"]};
        Codec<Ref<SceneObject>>::Read(call.object, item["target"] ? item["target"] : Node::Scalar(".", item.source()),
                                      context);
        const std::string& name = item.Require("call").text();
        if (name == "SetActive") {
            // The value is dropped: converting it here makes an unsuitable one show up on reading,
            // not when the event fires.
            item.Require("with").As<bool>();
        } else {
            call.target = CommandTarget::Find(*call.object, name);
            const TypeInfo::Command* command = call.target.command;
            if (!command) item.Fail(fmt::format("nothing on '{}' has the command '{}'", call.object->name(), name));
            // A command without checkArgument is one that takes no value.
            if (call.argument && !command->checkArgument) item.Fail(fmt::format("'{}' takes no value", name));
            if (call.argument) command->checkArgument(call.argument);
        }
        event.m_calls.push_back(std::move(call));
    }
}

void Codec<SceneEvent>::Redirect(SceneEvent& event, const CloneMap& clones) {
    // The command pointer needs no redirecting, because a clone's component has the same type.
    for (SceneEvent::Call& call : event.m_calls) {
        RedirectValue(call.object, clones);
        RedirectValue(call.target.component, clones);
    }
}
