/*
 * Compares the reader and writer of the binary object format with streams spelled out in
 * hexadecimal. One test fixes the exact bytes written, one reads record forms that the writer does
 * not produce, and one feeds in damaged streams and expects a particular message for each. Stream
 * supplies the header and the end record, so the tests spell out just the records between them.
 */
#include "foundation/nrbf/nrbf.h"

#include <sstream>

#include "support/game_test.h"

namespace {

/// Bytes from hexadecimal pairs; an "i" before a decimal number makes it an Int32.
std::string Bytes(const std::string& words) {
    std::string bytes;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        const bool wide = word[0] == 'i';
        const int value = wide ? std::stoi(word.substr(1)) : std::stoi(word, nullptr, 16);
        // The lowest byte goes first: i1 becomes 01 00 00 00, and i-1 becomes four times FF.
        for (int shift = 0; shift < (wide ? 32 : 8); shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

// The header names object 1 as the root, so records that do not define object 1 are refused for
// that alone.
std::string Stream(const std::string& records) {
    return Bytes("00 i1 i-1 i1 i0 " + records + " 0B");
}

}  // namespace

TEST(Nrbf, WritesThePublishedLayout) {
    using namespace nrbf;
    const auto number = [](const char* words) { return Primitive{PrimitiveType::Int32, Bytes(words)}; };
    // References count objects from 0, while the stream numbers them from 1. The text at index 2
    // therefore gets id 3: it is written in full where it is first used, and the second instance
    // points back to it with 09 i3. The library takes the next free id, 4.
    const Graph graph{
        {"L"},
        {{"C",
          0,
          {{"n", {BinaryType::Primitive, PrimitiveType::Int32}},
           {"s", {BinaryType::String}},
           {"c", {BinaryType::Class, {}, "C"}}}}},
        {Instance{0, {number("i7"), Reference{2}, Reference{1}}}, Instance{0, {number("i-2"), Reference{2}, Null{}}},
         std::string("hi")},
    };
    const std::string expected = Stream(
        "0C i4 01 4C "                                               // the library
        "05 i1 01 43 i3 01 6E 01 73 01 63 00 01 04 08 01 43 i4 i4 "  // the class
        "i7 06 i3 02 68 69 09 i2 "                                   // its first instance
        "01 i2 i1 i-2 09 i3 0A");

    EXPECT_EQ(Write(graph), expected);
    EXPECT_EQ(Read(expected).classes, graph.classes);
}

TEST(Nrbf, ReadsFormsThatItDoesNotWrite) {
    const nrbf::Graph graph =
        nrbf::Read(Stream("10 i1 i6 "
                          "04 i-5 01 43 i1 01 6E 00 03 E5 A2 93 "  // a nested system class with a three-byte character
                          "0D 03 08 07 2A 00 09 i1"));             // three nulls, a boxed Int16 and the array itself

    const auto& values = std::get<nrbf::Array>(graph.objects[graph.root.object]).values;
    const nrbf::Value null;
    // Six slots: the nested instance, a run of three nulls, the boxed number and the array itself.
    // The instance had the id -5 in the stream but is simply the object at index 1 here.
    EXPECT_EQ(values,
              (std::vector<nrbf::Value>{nrbf::Reference{1}, null, null, null,
                                        nrbf::Primitive{nrbf::PrimitiveType::Int16, Bytes("2A 00")}, graph.root}));
    EXPECT_EQ(std::get<nrbf::Primitive>(std::get<nrbf::Instance>(graph.objects[1]).values[0]).bytes, "墓");
}

TEST(Nrbf, TrustsNoLengthCountIdOrDepth) {
    std::string nested;
    // Each array holds the next one, so a reader that recursed without a limit would exhaust the
    // stack.
    for (int id = 1; id < 100000; ++id) nested += fmt::format("10 i{} i1 ", id);

    // The message is checked as well, so that a stream cannot pass by failing for another reason.
    // FF FF FF FF 07 is a length of 2147483647 with next to nothing behind it, and 0D 03 puts
    // three nulls into an array of two.
    const std::pair<std::string, const char*> cases[] = {
        {"06 i1 FF FF FF FF 07", "ends too early"},
        {"06 i1 80 80 80 80 80 00", "length does not end"},
        {"0F i1 i2147483647 09", "ends too early"},
        {"04 i1 00 i2147483647", "ends too early"},
        {"10 i1 i-1", "negative"},
        {"10 i1 i2147483647 0E i2147483647", "run of nulls"},
        {"10 i1 i2 0D 03", "run of nulls"},
        {"10 i1 i1 0D 00", "run of nulls"},
        {"10 i1 i1 09 i2", "object 2 is referred to"},
        {"06 i2 00", "object 1 is referred to"},
        {"10 i1 i1 06 i1 00", "two objects"},
        {"01 i1 i9", "unknown class"},
        {"05 i1 00 i0 i9", "unknown library"},
        {"0F i1 i0 04", "unknown primitive"},
        {"07 i1 02 i2 i9 i9", "not a plain row"},
        {"15 i1", "unexpected record"},
        {"06 i1 00 0B", "follow the end"},
        {nested, "too deeply"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(ErrorOf([&] { nrbf::Read(Stream(each.first)); }), testing::HasSubstr(each.second));
    }
}
