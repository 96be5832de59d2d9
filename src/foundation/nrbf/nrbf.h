#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Graphs of objects in the MS-NRBF record format. Nothing here knows a class of the game, and reading makes only
/// the plain data below. Remote calls, arrays of several dimensions and classes without member types are refused.
namespace nrbf {

/// A stream that is malformed, or is not what its reader expects.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

/// The declared type of a member, or of an array's elements.
struct Type {
    bool operator==(const Type&) const = default;

    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive{};  // of `Primitive` and `PrimitiveArray`
    std::string className;      // of `SystemClass` and `Class`
    size_t library = 0;         // of `Class`: a position in `Graph::libraries`
};

struct Member {
    bool operator==(const Member&) const = default;

    std::string name;
    Type type;
};

struct Class {
    bool operator==(const Class&) const = default;

    std::string name;
    std::optional<size_t> library;  // a position in `Graph::libraries`; none for a system class
    std::vector<Member> members;
};

struct Null {
    bool operator==(const Null&) const = default;
};

struct Primitive {
    bool operator==(const Primitive&) const = default;

    PrimitiveType type;
    std::string bytes;  // as the stream holds them
};

struct Reference {
    bool operator==(const Reference&) const = default;

    size_t object;  // a position in `Graph::objects`
};

using Value = std::variant<Null, Primitive, Reference>;

struct Instance {
    size_t type;                // a position in `Graph::classes`
    std::vector<Value> values;  // one for each member
};

struct Array {
    Type elementType;
    std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Array>;

struct Graph {
    std::vector<std::string> libraries;
    std::vector<Class> classes;
    std::vector<Object> objects;
    Reference root{};
};

std::string Write(const Graph& graph);

/// Every position in the result is valid. Time and memory stay in proportion to the stream's length, whatever lengths,
/// counts, ids and nesting it claims.
Graph Read(std::string_view bytes);

}  // namespace nrbf
