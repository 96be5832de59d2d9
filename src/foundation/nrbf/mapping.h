/*
 * Converts C++ records to a `Graph` and back, choosing an overload of `Add` or `Get` by each
 * field's type at compile time. `Record<T>::Members` is the one list of fields behind declaring a
 * class, storing its values and reading them, so both directions agree. `Encoder` gives each
 * string, instance and array a place in `Graph::objects` and passes on a `Reference`; `Decoder`
 * follows those references and checks names and types on the way. A new kind of field needs a
 * `Declared`, an `Add` and a `Get`.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>

#include <fmt/format.h>

#include "foundation/nrbf/nrbf.h"
#include "platform/core/codec.h"

// Between C++ values and a graph. Numbers and enumerations are primitives, a vector is an array, and a dictionary is
// an instance with the arrays `Keys` and `Values`. What `shared_ptr`s share is one object, before and after.
namespace nrbf {

/// Makes a struct a stored class. A specialisation has
///     static constexpr std::string_view kName = "Door";
///     static void Members(auto& record, auto visit) { visit("open", record.open); }
template <class T>
struct Record;

// The answer for a type must not change within a program, so its `Record` has to be specialised
// before this is first asked.
template <class T>
concept IsRecord = requires { Record<T>::kName; };

// An enumeration has to be four bytes wide because it is stored as an `Int32`, whatever its
// underlying type.
template <class T>
concept IsNumber = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, int32_t> ||
                   std::same_as<T, uint32_t> || (std::is_enum_v<T> && sizeof(T) == sizeof(int32_t));

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

template <IsNumber T>
inline constexpr PrimitiveType kPrimitiveType = std::same_as<T, bool>       ? PrimitiveType::Boolean
                                                : std::same_as<T, float>    ? PrimitiveType::Single
                                                : std::same_as<T, uint32_t> ? PrimitiveType::UInt32
                                                                            : PrimitiveType::Int32;

// The stored form of a dictionary: equal positions in the two arrays make one pair.
template <class Key, class Item>
struct Entries {
    std::vector<Key> keys;
    std::vector<Item> values;
};

/// How a `T` is declared, and what it is called in the name of a dictionary's class.
template <class T>
struct Declared {
    static std::string Name() {
        if constexpr (IsRecord<T>) {
            return std::string(Record<T>::kName);
        } else {
            return EnumName(kPrimitiveType<T>);
        }
    }
    static Type AsMember() {
        if constexpr (IsRecord<T>) {
            // The library is left at 0, the position of the only one that `Encode` adds.
            return {BinaryType::Class, {}, Name()};
        } else {
            return {BinaryType::Primitive, kPrimitiveType<T>};
        }
    }
};

template <>
struct Declared<std::string> {
    static std::string Name() { return "String"; }
    static Type AsMember() { return {BinaryType::String}; }
};

template <class T>
struct Declared<std::vector<T>> {
    static std::string Name() { return Declared<T>::Name() + "List"; }
    static Type AsMember() {
        if constexpr (IsNumber<T>) {
            return {BinaryType::PrimitiveArray, kPrimitiveType<T>};
        } else {
            return {BinaryType::ObjectArray};
        }
    }
};

template <class Key, class Item>
struct Declared<Entries<Key, Item>> {
    // A dictionary from strings to lists of `Door` becomes `DoorListByString`.
    static std::string Name() { return fmt::format("{}By{}", Declared<Item>::Name(), Declared<Key>::Name()); }
    static Type AsMember() { return {BinaryType::Class, {}, Name()}; }
};

template <class Key, class Item>
struct Declared<Dictionary<Key, Item>> : Declared<Entries<Key, Item>> {};
// Sharing shows only in the references, so a pointer is declared as the class it points to.
template <class T>
struct Declared<std::shared_ptr<T>> : Declared<T> {};
template <class T>
struct Declared<std::optional<T>> : Declared<T> {};

template <class Key, class Item>
struct Record<Entries<Key, Item>> {
    // Makes `IsRecord` hold. The stored name comes from `Declared`, because one name for every
    // pair of types would make `ClassOf` take them for the same class.
    static constexpr std::string_view kName = "Entries";
    static void Members(auto& record, auto visit) {
        visit("Keys", record.keys);
        visit("Values", record.values);
    }
};

class Encoder {
public:
    template <IsRecord T>
    static Graph Encode(const T& root, std::string_view library) {
        Encoder encoder;
        encoder.m_graph.libraries.emplace_back(library);
        encoder.m_graph.root = std::get<Reference>(encoder.Add(root));
        return std::move(encoder.m_graph);
    }

private:
    template <IsNumber T>
    Value Add(T number) {
        // The `int32_t` 1 becomes the bytes 01 00 00 00, and a `bool` takes a single byte.
        return Primitive{kPrimitiveType<T>, std::string(reinterpret_cast<const char*>(&number), sizeof number)};
    }

    Value Add(const std::string& text) { return Fill(Reserve(), text); }

    template <IsRecord T>
    Value Add(const T& record) {
        const Reference place = Reserve();
        // Built aside and moved in at the end: adding the fields grows `objects`, which would
        // invalidate a reference to the reserved slot.
        Instance instance{ClassOf(record)};
        Record<T>::Members(record, [&](std::string_view, const auto& field) { instance.values.push_back(Add(field)); });
        return Fill(place, std::move(instance));
    }

    template <class T>
    Value Add(const std::vector<T>& elements) {
        const Reference place = Reserve();
        Array array{IsNumber<T> ? Declared<T>::AsMember() : Type{BinaryType::Object}};
        for (const T& element : elements) array.values.push_back(Add(element));
        return Fill(place, std::move(array));
    }

    template <class Key, class Item>
    Value Add(const Dictionary<Key, Item>& dictionary) {
        // A copied `shared_ptr` still points to the same record, so sharing survives the copy, and
        // the original keeps that record alive while its address is a key in `m_shared`.
        Entries<Key, Item> entries;
        for (const auto& [key, item] : dictionary) {
            entries.keys.push_back(key);
            entries.values.push_back(item);
        }
        return Add(entries);
    }

    template <class T>
    Value Add(const std::optional<T>& value) {
        return value ? Add(*value) : Null{};
    }

    template <IsRecord T>
    Value Add(const std::shared_ptr<T>& record) {
        if (!record) return Null{};
        const auto [entry, isNew] = m_shared.try_emplace(record.get());
        // Adding the record may insert further entries, but a `std::map` keeps `entry` valid
        // meanwhile.
        if (isNew) entry->second = Add(*record);
        return entry->second;
    }

    // Classes are told apart by name alone, so two record types must not share one. The first
    // record of a class declares it, and later ones get the same position. `Members` runs here for
    // the names and types of the fields; their values are ignored.
    template <class T>
    size_t ClassOf(const T& record) {
        std::vector<Class>& classes = m_graph.classes;
        const std::string name = Declared<T>::Name();
        for (size_t i = 0; i < classes.size(); ++i) {
            if (classes[i].name == name) return i;
        }
        // This reference holds because the visitor adds members but no classes: a nested class is
        // only named here and is declared when its own record is added.
        Class& type = classes.emplace_back(Class{name, 0});
        Record<T>::Members(record, [&]<class Field>(std::string_view member, const Field&) {
            type.members.push_back({std::string(member), Declared<Field>::AsMember()});
        });
        return classes.size() - 1;
    }

    // An object takes its place before its members do, so that the root comes first.
    Reference Reserve() {
        m_graph.objects.emplace_back();
        return {m_graph.objects.size() - 1};
    }

    Value Fill(Reference place, Object object) {
        m_graph.objects[place.object] = std::move(object);
        return place;
    }

    Graph m_graph;
    std::map<const void*, Value> m_shared;
};

/// Accepts only the classes, members and types that the C++ side has; throws an `Error` for anything else. A dictionary
/// alone may be null or left out.
class Decoder {
public:
    template <IsRecord T>
    static T Decode(const Graph& graph) {
        // Filled as a local, so an `Error` leaves the caller no half-read record.
        T root{};
        Decoder(graph).Get(graph.root, root);
        return root;
    }

private:
    // Many references to one long string or array would multiply a small stream.
    static constexpr size_t kMaxCopied = 1 << 20;

    explicit Decoder(const Graph& graph) : m_graph(graph) {}

    // Null, a primitive and a reference to another kind of object all fail alike. The position
    // itself is not checked: `Read` guarantees it, and a graph built by hand must do the same.
    template <class Kind>
    const Kind& Follow(const Value& value, std::string_view expected) const {
        const auto* reference = std::get_if<Reference>(&value);
        const Kind* object = reference ? std::get_if<Kind>(&m_graph.objects[reference->object]) : nullptr;
        if (!object) throw Error(fmt::format("expected {}", expected));
        return *object;
    }

    // Characters and elements draw on one total for the whole run. A dictionary of 100 numbers
    // keyed by numbers costs 200, as both of its arrays count.
    void CountCopied(size_t amount) {
        m_copied += amount;
        if (m_copied > kMaxCopied) throw Error("the record is too large");
    }

    template <IsNumber T>
    void Get(const Value& value, T& number) {
        const auto* primitive = std::get_if<Primitive>(&value);
        if (!primitive || primitive->type != kPrimitiveType<T>) throw Error("expected " + Declared<T>::Name());
        // Copying a byte such as 2 into a `bool` would be undefined behaviour, so any byte but 0
        // reads as true. The other types copy their full width, which `bytes` must hold.
        if constexpr (std::same_as<T, bool>) {
            number = primitive->bytes[0] != 0;
        } else {
            std::memcpy(&number, primitive->bytes.data(), sizeof number);
        }
        if constexpr (std::is_enum_v<T>) {
            if (EnumName(number).empty()) throw Error(fmt::format("unknown value {}", static_cast<int>(number)));
        }
    }

    void Get(const Value& value, std::string& text) {
        // Null reads as empty text, but a member that is left out is still an error.
        text = std::holds_alternative<Null>(value) ? "" : Follow<std::string>(value, "a string");
        CountCopied(text.size());
    }

    template <IsRecord T>
    void Get(const Value& value, T& record) {
        const std::string name = Declared<T>::Name();
        const Instance& instance = Follow<Instance>(value, name);
        const Class& type = m_graph.classes[instance.type];
        if (type.name != name) throw Error("expected " + name);

        const Value absent = Null{};
        size_t known = 0;
        Record<T>::Members(record, [&](std::string_view memberName, auto& field) {
            const auto member = std::find_if(type.members.begin(), type.members.end(),
                                             [&](const Member& candidate) { return candidate.name == memberName; });
            const bool present = member != type.members.end();
            // Counts the C++ fields that were found, in whatever order the stream has them. If it
            // declares `open` twice, `known` is 1 against a size of 2, so repeats are refused
            // below along with unknown names.
            known += present;
            // Each level puts its own place in front, giving for example `House.door: Door.open:
            // missing`.
            try {
                if (!present && !IsDictionary(&field)) throw Error("missing");
                Get(present ? instance.values[member - type.members.begin()] : absent, field);
            } catch (const Error& error) {
                throw Error(fmt::format("{}.{}: {}", name, memberName, error.what()));
            }
        });
        // Writing the record back would lose them.
        if (known != type.members.size()) throw Error(name + " has unknown members");
    }

    template <class T>
    void Get(const Value& value, std::vector<T>& elements) {
        const Array& array = Follow<Array>(value, "an array");
        // Counted before the loop, so an array that is too long is refused before any element is
        // made.
        CountCopied(array.values.size());
        elements.clear();
        for (const Value& element : array.values) Get(element, elements.emplace_back());
    }

    template <class Key, class Item>
    void Get(const Value& value, Dictionary<Key, Item>& dictionary) {
        Entries<Key, Item> entries;
        if (!std::holds_alternative<Null>(value)) Get(value, entries);
        if (entries.keys.size() != entries.values.size()) throw Error("keys and values differ in number");
        dictionary.clear();
        for (size_t i = 0; i < entries.keys.size(); ++i) {
            // `emplace` keeps the first of two equal keys, so without this check the second item
            // would vanish unnoticed.
            if (!dictionary.emplace(entries.keys[i], std::move(entries.values[i])).second) throw Error("a key repeats");
        }
    }

    template <class T>
    void Get(const Value& value, std::optional<T>& result) {
        // Null leaves the optional empty. For a dictionary this tells an absent one from an empty
        // one, which a plain `Dictionary` cannot.
        result.reset();
        if (!std::holds_alternative<Null>(value)) Get(value, result.emplace());
    }

    template <IsRecord T>
    void Get(const Value& value, std::shared_ptr<T>& record) {
        record.reset();
        if (std::holds_alternative<Null>(value)) return;
        // With the class in the key, an object that is claimed as two classes fails as the second.
        std::shared_ptr<void>& shared = m_shared[{&Follow<Instance>(value, Record<T>::kName), Record<T>::kName}];
        if (!shared) {
            // Stored before it is filled, so an object that leads back to itself finds this
            // pointer instead of being read again.
            shared = std::make_shared<T>();
            Get(value, *static_cast<T*>(shared.get()));
        }
        // The cast back is right because the key holds the class name, which again needs a
        // different `kName` for each record type.
        record = std::static_pointer_cast<T>(shared);
    }

    // Overloads choose by the type of the field's address, which is never read: any pointer fits
    // `const void*`, but a dictionary, plain or optional, matches a template more closely.
    static bool IsDictionary(const void*) { return false; }
    template <class Key, class Item>
    static bool IsDictionary(const Dictionary<Key, Item>*) {
        return true;
    }
    template <class Key, class Item>
    static bool IsDictionary(const std::optional<Dictionary<Key, Item>>*) {
        return true;
    }

    // Must outlive the decoder, whose map also points into its objects. `Decode` sees to that by
    // keeping the decoder to a single expression.
    const Graph& m_graph;
    std::map<std::pair<const Instance*, std::string_view>, std::shared_ptr<void>> m_shared;
    size_t m_copied = 0;
};

}  // namespace nrbf
