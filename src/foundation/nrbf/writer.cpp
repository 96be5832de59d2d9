/*
 * Turns a Graph into a stream that the reader accepts: the header, the libraries, the objects in
 * the order of their indices, and an end mark. Ids are computed from indices, so a reference can
 * be written before its object. WriteObject marks an object as written and picks the record for
 * its content, and WriteValue writes each member or element. The marks keep a string that was
 * written inside another object from being written again at the top level. Errors are thrown, and
 * the bytes gathered so far are then lost with the Writer.
 */
#include "foundation/nrbf/nrbf.h"
#include "foundation/nrbf/record_type.h"

namespace nrbf {
namespace {

constexpr int32_t kNoHeaderArray = -1;

/// Writes a string where it is first used and every other object at the top level, so that records never nest.
class Writer {
public:
    explicit Writer(const Graph& graph)
        : m_graph(graph), m_written(graph.objects.size()), m_firstInstance(graph.classes.size()) {}

    std::string Stream() && {
        Byte(RecordType::SerializedStreamHeader);
        for (const int32_t field : {ObjectId(m_graph.root.object), kNoHeaderArray, kMajorVersion, kMinorVersion})
            Int32(field);
        for (size_t i = 0; i < m_graph.libraries.size(); ++i) {
            Begin(RecordType::BinaryLibrary, LibraryId(i));
            String(m_graph.libraries[i]);
        }
        for (size_t i = 0; i < m_graph.objects.size(); ++i) {
            // A string with a lower index than its first user is written here, and the user then
            // refers to it.
            if (!m_written[i]) WriteObject(i);
        }
        Byte(RecordType::MessageEnd);
        return std::move(m_bytes);
    }

private:
    static int32_t ObjectId(size_t object) { return static_cast<int32_t>(object + 1); }
    // Library ids continue after the object ids, so the two never meet. With 3 objects the objects
    // have ids 1 to 3, and library 0 gets 4.
    int32_t LibraryId(size_t library) const { return ObjectId(m_graph.objects.size() + library); }

    void Byte(auto value) { m_bytes.push_back(static_cast<char>(value)); }

    void Int32(int64_t value) {
        // Byte keeps the low eight bits of the shifted value, so 513 becomes 01 02 00 00 and -1
        // becomes FF FF FF FF.
        for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
    }

    void String(std::string_view text) {
        size_t length = text.size();
        // For 300 the first byte is AC, the low seven bits with the continuation bit, and 300 >> 7
        // = 2 is the last. An empty text is a single 0.
        for (; length >= kLengthContinues; length >>= kLengthBits) Byte(length | kLengthContinues);
        Byte(length);
        m_bytes += text;
    }

    void Begin(RecordType record, int32_t id) {
        Byte(record);
        Int32(id);
    }

    void TypeDetails(const Type& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) Byte(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) String(type.className);
        if (type.kind == BinaryType::Class) Int32(LibraryId(type.library));
    }

    void WriteObject(size_t object) {
        m_written[object] = true;
        // The overload of WriteRecord follows from what the object holds, so a new kind of content
        // needs an overload too.
        std::visit([&](const auto& content) { WriteRecord(ObjectId(object), content); }, m_graph.objects[object]);
    }

    void WriteRecord(int32_t id, const std::string& text) {
        Begin(RecordType::BinaryObjectString, id);
        String(text);
    }

    void WriteRecord(int32_t id, const Instance& instance) {
        // An index past the list throws here, which also guards the unchecked m_firstInstance
        // below, as both have one entry for each class.
        const Class& type = m_graph.classes.at(instance.type);
        // Only the first instance of a class carries its description. If objects 0 and 4 share a
        // class, object 0 is written in full and stores id 1, and object 4 then names id 1
        // instead.
        if (int32_t& first = m_firstInstance[instance.type]; first != 0) {
            Begin(RecordType::ClassWithId, id);
            Int32(first);
        } else {
            first = id;
            WriteClass(id, type);
        }
        for (size_t i = 0; i < type.members.size(); ++i) WriteValue(type.members[i].type, instance.values.at(i));
    }

    void WriteClass(int32_t id, const Class& type) {
        Begin(type.library ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        String(type.name);
        Int32(std::ssize(type.members));
        // Names, kinds and details go out in separate loops, because ReadClass expects them by
        // column.
        for (const Member& member : type.members) String(member.name);
        for (const Member& member : type.members) Byte(member.type.kind);
        for (const Member& member : type.members) TypeDetails(member.type);
        if (type.library) Int32(LibraryId(*type.library));
    }

    void WriteRecord(int32_t id, const Array& array) {
        const Type& element = array.elementType;
        // Objects, strings and primitives have short array records of their own. Other element
        // kinds need the general record, which also states shape, dimensions and element kind.
        if (element.kind == BinaryType::Object || element.kind == BinaryType::String) {
            Begin(element.kind == BinaryType::Object ? RecordType::ArraySingleObject : RecordType::ArraySingleString,
                  id);
            Int32(std::ssize(array.values));
        } else if (element.kind == BinaryType::Primitive) {
            Begin(RecordType::ArraySinglePrimitive, id);
            Int32(std::ssize(array.values));
            TypeDetails(element);
        } else {
            const bool ofClass = element.kind == BinaryType::Class || element.kind == BinaryType::SystemClass;
            Begin(RecordType::BinaryArray, id);
            Byte(ofClass ? BinaryArrayType::Single : BinaryArrayType::Jagged);
            Int32(1);  // dimensions
            Int32(std::ssize(array.values));
            Byte(element.kind);
            TypeDetails(element);
        }
        for (const Value& value : array.values) WriteValue(element, value);
    }

    void WriteValue(const Type& declared, const Value& value) {
        const auto* primitive = std::get_if<Primitive>(&value);
        if (declared.kind == BinaryType::Primitive) {
            // The reader takes the size of an untagged value from the declared type, so another
            // type here would shift everything after it.
            if (!primitive || primitive->type != declared.primitive) throw Error("a value is not of its declared type");
            m_bytes += primitive->bytes;
        } else if (primitive) {
            // The slot does not declare a primitive, so the value must carry its own type.
            Byte(RecordType::MemberPrimitiveTyped);
            Byte(primitive->type);
            m_bytes += primitive->bytes;
        } else if (const auto* reference = std::get_if<Reference>(&value)) {
            const size_t object = reference->object;
            // A string record includes its id, so later uses can refer to it. Objects of other
            // kinds are always referred to, even if their record comes later.
            if (std::holds_alternative<std::string>(m_graph.objects.at(object)) && !m_written[object]) {
                WriteObject(object);
            } else {
                Begin(RecordType::MemberReference, ObjectId(object));
            }
        } else {
            // Each null gets its own byte and runs are never written, so the reader's limit on
            // runs does not apply to this output.
            Byte(RecordType::ObjectNull);
        }
    }

    // Held by reference, so the graph must outlive the Writer.
    const Graph& m_graph;
    std::vector<bool> m_written;
    std::vector<int32_t> m_firstInstance;  // for each class, the id of the record that describes it; 0: none yet
    std::string m_bytes;
};

}  // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).Stream();
}

}  // namespace nrbf
