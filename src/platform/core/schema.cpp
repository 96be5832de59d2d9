/*
 * Applies a type's field table to instances whose type is erased: locate finds the member in the
 * instance, and the field's value operations read, copy or redirect it. Read() sets fields in the
 * order of the map and checks the required ones last, so an instance may be partly filled when it
 * throws.
 */
#include "platform/core/schema.h"

#include <algorithm>

#include <fmt/format.h>

void TypeInfo::Read(void* instance, const Node& map, const ReadContext& context) const {
    for (const auto& [key, value] : map.entries()) {
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&key = key](const Field& f) { return f.name == key; });
        if (field == fields.end()) {
            std::vector<std::string_view> known;
            known.reserve(fields.size());
            for (const Field& other : fields) known.push_back(other.name);
            value.Fail(fmt::format("{} has no field '{}'; it has {}", name, key, fmt::join(known, ", ")));
        }
        // A null value leaves the field as it was. If the field is required, the loop below still
        // rejects it.
        if (value) field->value->read(field->locate(instance, field->member), value, context);
    }
    for (const Field& field : fields) {
        if (field.required && !map[field.name]) map.Fail(fmt::format("{} needs '{}'", name, field.name));
    }
}

void TypeInfo::Copy(void* to, const void* from) const {
    for (const Field& field : fields) {
        // The cast is needed because locate takes a mutable instance; copy takes the source as
        // const.
        field.value->copy(field.locate(to, field.member), field.locate(const_cast<void*>(from), field.member));
    }
}

void TypeInfo::Redirect(void* instance, const CloneMap& clones) const {
    for (const Field& field : fields) field.value->redirect(field.locate(instance, field.member), clones);
}

// Hiding works only if a Describe calls Inherit before it adds its own commands. The result points
// into the vector, so adding a command may invalidate it.
const TypeInfo::Command* TypeInfo::FindCommand(std::string_view commandName) const {
    // From the back, so that a type's own command hides its base's.
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        if (command->name == commandName) return &*command;
    }
    return nullptr;
}
