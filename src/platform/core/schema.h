#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/names.h"

/// What content may set on a type and call on it, with the types erased. Filled through a `Schema`.
class TypeInfo {
public:
    /// The bytes of a pointer to a member.
    struct Member {
        template <class Pointer>
        static Member Of(Pointer pointer) {
            static_assert(sizeof(Pointer) <= sizeof(bytes));
            Member member{};
            std::memcpy(member.bytes, &pointer, sizeof pointer);
            return member;
        }
        template <class Pointer>
        Pointer As() const {
            Pointer pointer;
            std::memcpy(&pointer, bytes, sizeof pointer);
            return pointer;
        }
        char bytes[2 * sizeof(void*)];
    };

    struct ValueOperations {
        void (*read)(void* value, const Node& node, const ReadContext& context);
        void (*copy)(void* to, const void* from);
        void (*redirect)(void* value, const CloneMap& clones);
    };

    struct Field {
        std::string_view name;
        bool required;
        Member member;
        void* (*locate)(void* instance, const Member& member);
        const ValueOperations* value;
    };

    struct Command {
        std::string_view name;
        Member member;
        void (*invoke)(Tracked& instance, const Member& member, const Node& argument);
        void (*checkArgument)(const Node& argument);  // null for a command that takes none

        void operator()(Tracked& instance, const Node& argument) const { invoke(instance, member, argument); }
    };

    explicit TypeInfo(const std::type_info& type) : name(TypeName(type)) {}

    // `instance` points to the `Tracked` base of a tracked type, and to the value itself otherwise.
    /// Sets the fields that the map names. An unknown key and a missing required one are errors; `~` keeps the default.
    void Read(void* instance, const Node& map, const ReadContext& context) const;
    void Copy(void* to, const void* from) const;
    void Redirect(void* instance, const CloneMap& clones) const;
    const Command* FindCommand(std::string_view commandName) const;

    std::string name;
    std::vector<Field> fields;
    std::vector<Command> commands;
    /// The described types whose fields this one takes over, nearest first.
    std::vector<std::string> bases;
    /// Why no content places a component of this type, when none does: the code that makes it, or that nothing does.
    std::string madeByCode;
    std::string neverPlaced;
};

namespace detail {

template <class V>
inline constexpr TypeInfo::ValueOperations kValueOperations{
    [](void* value, const Node& node, const ReadContext& context) {
        Codec<V>::Read(*static_cast<V*>(value), node, context);
    },
    [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](void* value, const CloneMap& clones) { RedirectValue(*static_cast<V*>(value), clones); }};

}  // namespace detail

/// Lists a type's fields and commands. A component or a plain record offers
///     static void Describe(Schema<Door>& schema);
/// Field types: numbers, bool, string, vectors, `Color`, `Curve`, enumerations (by name), `Ref`, `Asset`,
/// `AssetReference`, `LayerMask`, `SceneEvent`, other described records, and vectors, arrays, optionals and
/// dictionaries of these. Names must be string literals.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : m_info(info) {}

    /// Takes over the fields and commands of a base component.
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Tracked, Base>);
        m_info.bases.push_back(TypeName(typeid(Base)));
        Run(&Base::Describe);
    }

    /// No content places this type: code adds it, where `where` says. Checked by `check_content`.
    void MadeByCode(std::string_view where) {
        if (IsOwn()) m_info.madeByCode = where;
    }

    /// No content places this type, and none is meant to: `why` says so.
    void NeverPlaced(std::string_view why) {
        if (IsOwn()) m_info.neverPlaced = why;
    }

    template <class V, class Owner>
    void Required(std::string_view name, V Owner::*member) {
        Add<V>(name, member, true);
    }

    /// A field that keeps its initial value unless content sets it.
    template <class V, class Owner>
    void Optional(std::string_view name, V Owner::*member) {
        Add<V>(name, member, false);
    }

    /// An operation for scene events, clip events and buttons. One that returns a `Routine` is started.
    template <class Result, class Owner>
    void Command(std::string_view name, Result (Owner::*method)()) {
        using Method = decltype(method);
        m_info.commands.push_back({name, TypeInfo::Member::Of(method),
                                   [](Tracked& instance, const TypeInfo::Member& member, const Node&) {
                                       Call(instance, member.As<Method>());
                                   },
                                   nullptr});
    }

    template <class Result, class Owner, class Parameter>
    void Command(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Method = decltype(method);
        using Value = std::remove_cvref_t<Parameter>;
        m_info.commands.push_back({name, TypeInfo::Member::Of(method),
                                   [](Tracked& instance, const TypeInfo::Member& member, const Node& argument) {
                                       Call(instance, member.As<Method>(), argument ? argument.As<Value>() : Value{});
                                   },
                                   [](const Node& argument) { argument.As<Value>(); }});
    }

    /// Runs a `Describe` function, which may be one that `T` inherits.
    template <class Described>
    void Run(void (*describe)(Schema<Described>&)) {
        Schema<Described> schema(m_info);
        describe(schema);
    }

private:
    // A mark belongs to the type that makes it, not to the types that inherit its fields.
    bool IsOwn() const { return m_info.name == TypeName(typeid(T)); }

    template <class V>
    void Add(std::string_view name, V T::*member, bool required) {
        m_info.fields.push_back(
            {name, required, TypeInfo::Member::Of(member), &Locate<V>, &detail::kValueOperations<V>});
    }

    template <class V>
    static void* Locate(void* instance, const TypeInfo::Member& member) {
        using Root = std::conditional_t<std::is_base_of_v<Tracked, T>, Tracked, T>;
        return &(static_cast<T*>(static_cast<Root*>(instance))->*member.As<V T::*>());
    }

    template <class Method, class... Arguments>
    static void Call(Tracked& instance, Method method, Arguments... arguments) {
        T& target = static_cast<T&>(instance);
        if constexpr (requires { target.StartRoutine((target.*method)(arguments...)); }) {
            target.StartRoutine((target.*method)(arguments...));
        } else {
            (target.*method)(arguments...);
        }
    }

    TypeInfo& m_info;
};

/// A plain record with a `Describe` is read from a map.
template <class T>
    requires requires(Schema<T>& schema) { T::Describe(schema); }
struct Codec<T> {
    static void Read(T& value, const Node& node, const ReadContext& context) { Info().Read(&value, node, context); }
    static void Redirect(T& value, const CloneMap& clones) { Info().Redirect(&value, clones); }

    static const TypeInfo& Info() {
        static const TypeInfo info = [] {
            TypeInfo described(typeid(T));
            Schema<T>(described).Run(&T::Describe);
            return described;
        }();
        return info;
    }
};
