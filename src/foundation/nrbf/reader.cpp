/*
 * Turns a byte stream of records into a Graph in a single forward pass, and throws an Error at the
 * first thing it does not accept. Every byte is fetched through Take, which checks the bounds and
 * moves the position that the methods share. ReadObject, ReadContent, ReadValues and ReadValue
 * call each other in a circle for objects written inside others, with a depth that ends the
 * recursion. Ids of the stream are turned into indices of the graph through three maps. Libraries
 * and classes must be declared before they are used, while an object may be referred to before its
 * record comes.
 */
#include <bit>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "foundation/nrbf/nrbf.h"
#include "foundation/nrbf/record_type.h"

namespace nrbf {
namespace {

// Bounds the recursion, and so the call stack. A top-level record has depth 0, so depths 0 to 64
// are accepted.
constexpr int kMaxDepth = 64;
// Five bytes of seven bits give up to 35 bits, which is why String gathers the length in 64 bits.
constexpr int kMaxLengthBytes = 5;
// Only a run of nulls stands for more values than it has bytes. This many are allowed in a whole stream.
constexpr size_t kMaxNullsInRuns = 1 << 16;

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    // Callable only on an expiring Reader, because the graph is moved out at the end.
    Graph Stream() && {
        if (Byte() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) Fail("the header is missing");
        // The root's id is the first to claim a slot, so the root becomes object 0 before its
        // record has been read.
        m_graph.root = ReferenceTo(Int32());
        Int32();  // the header array, which only remote calls have
        if (Int32() != kMajorVersion || Int32() != kMinorVersion) Fail("unknown version");

        for (RecordType record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
            ReadObject(record, 0);
        }
        if (Remaining() != 0) Fail("bytes follow the end");
        // The root has a slot as well, so a stream that never writes its root fails here.
        for (const auto& [id, slot] : m_slots) {
            if (!slot.defined) Fail(fmt::format("object {} is referred to but never written", id));
        }
        return std::move(m_graph);
    }

private:
    /// The place of an object in the graph, which a reference may claim before the object's record comes.
    struct Slot {
        // An index and not a pointer, since the list of objects may move in memory as it grows.
        size_t position;
        bool defined = false;
    };

    [[noreturn]] void Fail(std::string_view problem) const { throw Error(fmt::format("byte {}: {}", m_at, problem)); }

    size_t Remaining() const { return m_bytes.size() - m_at; }

    // The count is compared with what remains, not added to the position first, so a huge count
    // cannot wrap round and pass.
    std::string_view Take(uint64_t count) {
        if (count > Remaining()) Fail("the stream ends too early");
        m_at += count;
        return m_bytes.substr(m_at - count, count);
    }

    uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }

    int32_t Int32() {
        uint32_t bits = 0;
        // Lowest byte first: 01 02 00 00 gives 0x201, or 513. The bits are gathered unsigned, so
        // that the last byte may reach the sign bit.
        for (int shift = 0; shift < 32; shift += 8) bits |= uint32_t{Byte()} << shift;
        return static_cast<int32_t>(bits);
    }

    /// Nothing is allocated for a count: a list grows as its entries are really read.
    size_t Count() {
        const int32_t count = Int32();
        if (count < 0) Fail("a count is negative");
        return count;
    }

    std::string String() {
        uint64_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const uint8_t byte = Byte();
            // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. Take then checks that length
            // before a string is made from it.
            length |= static_cast<uint64_t>(byte & ~kLengthContinues) << (i * kLengthBits);
            if (!(byte & kLengthContinues)) return std::string(Take(length));
        }
        Fail("a string's length does not end");
    }

    PrimitiveType ReadPrimitiveType() {
        const auto type = static_cast<PrimitiveType>(Byte());
        // The valid numbers are not contiguous: one between Char and Decimal passes the outer
        // range check but names no type.
        const bool inGap = type > PrimitiveType::Char && type < PrimitiveType::Decimal;
        if (type < PrimitiveType::Boolean || type > PrimitiveType::UInt64 || inGap) Fail("unknown primitive type");
        return type;
    }

    // Steps over the value to find its end and keeps its bytes undecoded, which lets the writer
    // copy them back as they are. A Decimal is text and keeps its length byte: "1.5" is held as 03
    // 31 2E 35.
    Primitive ReadPrimitive(PrimitiveType type) {
        const size_t begin = m_at;
        // Inside this switch Byte and Int32 name the enumerators and hide the methods, so sizes
        // are taken with Take.
        switch (type) {
            using enum PrimitiveType;
            case Boolean:
            case Byte:
            case SByte: Take(1); break;
            case Int16:
            case UInt16: Take(2); break;
            case Int32:
            case UInt32:
            case Single: Take(4); break;
            case Int64:
            case UInt64:
            case Double:
            case TimeSpan:
            case DateTime: Take(8); break;
            case Decimal: String(); break;
            case Char: SkipCharacter(); break;
        }
        return {type, std::string(m_bytes.substr(begin, m_at - begin))};
    }

    void SkipCharacter() {
        const int length = std::countl_one(Byte());  // UTF-8 tells it in the first byte
        // A count of 0 is a one-byte character, and 1 marks a continuation byte, which cannot come
        // first. For E2, binary 11100010, the count is 3 and two more bytes follow.
        if (length == 1 || length > 4) Fail("a character is not UTF-8");
        if (length > 0) Take(length - 1);
    }

    /// Library records may stand before any other.
    RecordType NextRecord() {
        while (true) {
            const auto record = static_cast<RecordType>(Byte());
            if (record != RecordType::BinaryLibrary) return record;
            // The size before the push is the index the new library will get. The id must be read
            // before the name, as the stream has them in that order.
            if (!m_libraries.emplace(Int32(), m_graph.libraries.size()).second) Fail("two libraries have one id");
            m_graph.libraries.push_back(String());
        }
    }

    size_t Library() {
        const auto found = m_libraries.find(Int32());
        if (found == m_libraries.end()) Fail("unknown library");
        return found->second;
    }

    BinaryType ReadBinaryType() {
        const auto kind = static_cast<BinaryType>(Byte());
        if (kind > BinaryType::PrimitiveArray) Fail("unknown member type");
        return kind;
    }

    // The tests follow the order of the bytes: a Class has its name and then its library id, a
    // SystemClass just the name. Kinds not tested here have no details.
    Type ReadTypeDetails(BinaryType kind) {
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) type.primitive = ReadPrimitiveType();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.className = String();
        if (kind == BinaryType::Class) type.library = Library();
        return type;
    }

    Reference ReferenceTo(int32_t id) {
        // For a known id emplace changes nothing and the old position is returned. If id 7 is
        // first met when there are 3 objects, it gets position 3 with an empty object, which the
        // record of id 7 fills later.
        const auto [entry, isNew] = m_slots.emplace(id, Slot{m_graph.objects.size()});
        if (isNew) m_graph.objects.emplace_back();
        return {entry->second.position};
    }

    Reference ReadObject(RecordType record, int depth) {
        if (depth > kMaxDepth) Fail("records nest too deeply");
        const int32_t id = Int32();
        const Reference reference = ReferenceTo(id);
        // Marked before the content is read, so a nested record with the same id is refused too.
        // An object may still refer to itself, because a reference needs only the slot.
        if (std::exchange(m_slots.at(id).defined, true)) Fail(fmt::format("two objects have the id {}", id));
        Object object = ReadContent(record, id, depth);  // may add objects, and so move them all
        m_graph.objects[reference.object] = std::move(object);
        return reference;
    }

    Object ReadContent(RecordType record, int32_t id, int depth) {
        switch (record) {
            using enum RecordType;
            case BinaryObjectString: return String();
            case ClassWithId: return ReadInstance(KnownClass(), depth);
            case ClassWithMembersAndTypes: return ReadInstance(ReadClass(id, true), depth);
            case SystemClassWithMembersAndTypes: return ReadInstance(ReadClass(id, false), depth);
            case ArraySingleObject: return ReadArray(Count(), {BinaryType::Object}, depth);
            case ArraySingleString: return ReadArray(Count(), {BinaryType::String}, depth);
            case ArraySinglePrimitive: {
                // The count stands before the element type in the stream. C++ leaves the order of
                // evaluating arguments open, so the count is read in a statement of its own, here
                // and for BinaryArray.
                const size_t count = Count();
                return ReadArray(count, ReadTypeDetails(BinaryType::Primitive), depth);
            }
            case BinaryArray: {
                const auto shape = static_cast<BinaryArrayType>(Byte());
                if (shape > BinaryArrayType::Jagged || Int32() != 1) Fail("an array is not a plain row");
                const size_t count = Count();
                return ReadArray(count, ReadTypeDetails(ReadBinaryType()), depth);
            }
            default: Fail(fmt::format("unexpected record of type {}", static_cast<int>(record)));
        }
    }

    // A ClassWithId record names the object whose record described the class, so the key is an
    // object's id.
    size_t KnownClass() {
        const auto found = m_classes.find(Int32());
        if (found == m_classes.end()) Fail("unknown class");
        return found->second;
    }

    size_t ReadClass(int32_t id, bool hasLibrary) {
        Class type{String()};
        for (size_t left = Count(); left > 0; --left) type.members.push_back({String()});
        // Descriptions are stored by column: all names, then all kinds, then all details. The
        // three loops cannot be merged into one.
        for (Member& member : type.members) member.type.kind = ReadBinaryType();
        for (Member& member : type.members) member.type = ReadTypeDetails(member.type.kind);
        if (hasLibrary) type.library = Library();
        m_graph.classes.push_back(std::move(type));
        // Registered before the instance's values are read, so that a nested object, such as the
        // next node of a list, can already name this class.
        return m_classes[id] = m_graph.classes.size() - 1;
    }

    Instance ReadInstance(size_t type, int depth) {
        // Looked up anew for each member, because a nested record may add a class.
        const auto typeOf = [&](size_t i) -> const Type& { return m_graph.classes[type].members[i].type; };
        return {type, ReadValues(m_graph.classes[type].members.size(), typeOf, depth)};
    }

    Array ReadArray(size_t count, const Type& element, int depth) {
        return {element, ReadValues(
                             count, [&](size_t) -> const Type& { return element; }, depth)};
    }

    // A declared primitive is bare bytes, while any other value begins with a record byte. One
    // record may stand for several nulls: for four objects, a run of 3 sets nullsLeft to 2 at
    // index 0, indices 1 and 2 use it up without reading, and index 3 reads the next record.
    template <class TypeOf>
    std::vector<Value> ReadValues(size_t count, TypeOf typeOf, int depth) {
        std::vector<Value> values;
        size_t nullsLeft = 0;
        for (size_t i = 0; i < count; ++i) {
            if (const Type& declared = typeOf(i); declared.kind == BinaryType::Primitive) {
                if (nullsLeft > 0) Fail("a run of nulls covers a primitive");
                values.emplace_back(ReadPrimitive(declared.primitive));
            } else if (nullsLeft > 0) {
                --nullsLeft;
                values.emplace_back(Null{});
            } else {
                values.push_back(ReadValue(nullsLeft, depth));
            }
        }
        // A run must end within the array or instance in which it began.
        if (nullsLeft > 0) Fail("a run of nulls is too long");
        return values;
    }

    /// Of a run of nulls it returns the first and tells how many follow.
    Value ReadValue(size_t& nullsLeft, int depth) {
        switch (const RecordType record = NextRecord()) {
            using enum RecordType;
            case ObjectNull: return Null{};
            case ObjectNullMultiple256:
            case ObjectNullMultiple: {
                const size_t run = record == ObjectNullMultiple ? Count() : Byte();
                // The total runs over the whole stream, so many short runs meet the same limit as
                // a long one. An empty run must fail below, because run - 1 would wrap round to a
                // huge number.
                m_nullsInRuns += run;
                if (run == 0 || m_nullsInRuns > kMaxNullsInRuns) Fail("a run of nulls is empty or too long");
                nullsLeft = run - 1;
                return Null{};
            }
            case MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
            case MemberReference: return ReferenceTo(Int32());
            // An object written in place becomes an entry of the graph like any other, and the
            // value is just a reference to it.
            default: return ReadObject(record, depth + 1);
        }
    }

    // A view, so the caller's bytes must outlive the reading. The graph holds copies of its own.
    std::string_view m_bytes;
    // Never beyond the end of m_bytes, since only Take moves it; Remaining relies on this.
    size_t m_at = 0;
    size_t m_nullsInRuns = 0;
    Graph m_graph;
    // By the ids of the stream.
    std::map<int32_t, Slot> m_slots;
    std::map<int32_t, size_t> m_libraries;
    // From the id of the object that described a class to the class's index in the graph.
    std::map<int32_t, size_t> m_classes;
};

}  // namespace

Graph Read(std::string_view bytes) {
    return Reader(bytes).Stream();
}

}  // namespace nrbf
