/*
 * Checks the BSON writer byte for byte and the reader against both the writer's output and
 * hand-made bytes. Expected documents are spelled as spaced hex, which FromHex turns into bytes,
 * while Root runs a body of write calls between BeginRoot and EndRoot. A document is a
 * little-endian 32-bit length that counts the whole document, then elements made of a type byte, a
 * zero-terminated name and a payload, then one zero byte. The reader tests break these parts one
 * at a time, and also cover the depth limit and telling BSON from other data.
 */
#include "core/streams/HexUtil.h"
#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"
#include "persistence/serialization/BsonReader.h"
#include "persistence/serialization/BsonWriter.h"
#include "persistence/serialization/Decimal.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace Vellgate::Persistence::Serialization;
using Vellgate::Core::Streams::HexUtil;

namespace {

std::string Hex(const std::vector<std::uint8_t>& b) { return HexUtil::ToHex(b, false); }

// Spaces only group the digits and are dropped first. Digits are then taken in pairs, and a lone
// last digit is ignored.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    std::string digits;
    for (char c : hex)
        if (c != ' ') digits.push_back(c);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

// The length stands at the front but is known only after the body has run, so the bytes form a
// valid document only once EndRoot has been called.
std::vector<std::uint8_t> Root(const std::function<void(BsonWriter&)>& body) {
    std::vector<std::uint8_t> out;
    BsonWriter w(out);
    w.BeginRoot();
    body(w);
    w.EndRoot();
    return out;
}

TEST(BsonWriterTest, ByteExamples) {
    struct Case {
        const char* name;
        std::function<void(BsonWriter&)> body;
        const char* hex;
    };
    // Worked length for a=1: 4 for the length, 1 type, 2 name, 4 value and 1 end byte make 12,
    // hence 0C. A string's length counts its end byte, so "hi" has 3. A guid's first three groups
    // are stored low byte first, the last eight bytes as they read. The decimal keeps its trailing
    // zero: 1250 (04E2) with a scale of 2.
    const Case cases[] = {
        {"empty", [](BsonWriter&) {}, "0500000000"},
        {"int a=1", [](BsonWriter& w) { w.Int32("a", 1); }, "0C000000 10 6100 01000000 00"},
        {"list [true]",
         [](BsonWriter& w) {
             // Array elements are named by their index, so the name given to Bool is dropped and
             // "0" (30 00) is written. The inner document takes 4 + 1 + 2 + 1 + 1 = 9 bytes and
             // the outer one 17.
             w.BeginArray("l");
             w.Bool("ignored", true);
             w.EndArray();
         },
         "11000000 04 6C00 09000000 08 3000 01 00 00"},
        {"string", [](BsonWriter& w) { w.String("s", "hi"); }, "0F000000 02 7300 03000000 686900 00"},
        {"float widened", [](BsonWriter& w) { w.Double("f", static_cast<double>(0.1f)); },
         "10000000 01 6600 000000A09999B93F 00"},
        {"uint64", [](BsonWriter& w) { w.UInt64("u", 18446744073709551615ull); },
         "10000000 11 7500 FFFFFFFFFFFFFFFF 00"},
        {"epoch + 0.9 ms",
         [](BsonWriter& w) {
             // 9000 ticks of 100 ns are 0.9 ms. BSON dates hold whole milliseconds, and the
             // fraction is cut off, not rounded up to 1.
             w.WriteDateTime("d", Engine::DateTime(Engine::DateTime::UnixEpochTicks + 9000, Engine::DateTimeKind::Utc));
         },
         "10000000 09 6400 0000000000000000 00"},
        {"guid", [](BsonWriter& w) { w.WriteGuid("g", Engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff")); },
         "1D000000 05 6700 10000000 04 33221100554477668899AABBCCDDEEFF 00"},
        {"decimal -12.50", [](BsonWriter& w) { w.WriteDecimal("m", Decimal::Parse("-12.50")); },
         "18000000 13 6D00 E2040000 00000000 00000000 00000280 00"},
        {"null and binary",
         [](BsonWriter& w) {
             // A null is just its type and name. The binary adds a 4-byte length and a subtype
             // byte before its two data bytes.
             w.Null("n");
             const std::uint8_t b[2] = {7, 8};
             w.Binary("b", 0, b);
         },
         "12000000 0A 6E00 05 6200 02000000 00 0708 00"},
    };
    for (const Case& c : cases) {
        const auto bytes = Root(c.body);
        // Both sides pass through Hex, so the spacing and letter case of the expected text do not
        // matter.
        EXPECT_EQ(Hex(bytes), Hex(FromHex(c.hex))) << c.name;
        EXPECT_NO_THROW(BsonReader::ReadDocument(bytes, true)) << c.name;
    }
}

TEST(BsonReaderTest, ReadsEveryKind) {
    const auto bytes = Root([](BsonWriter& w) {
        w.Int32("i", -3);
        // 2 to the power of 40 does not fit 32 bits, so a reader that narrowed it would be caught.
        w.Int64("l", 1ll << 40);
        w.UInt64("u", 18446744073709551615ull);
        w.Double("d", 2.5);
        w.String("s", "h\xC3\xA9");
        w.Bool("t", true);
        w.WriteDateTime(
            "dt", Engine::DateTime(Engine::DateTime::UnixEpochTicks + 12345 * 10000LL, Engine::DateTimeKind::Utc));
        w.WriteGuid("g", Engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"));
        w.BeginDocument("o");
        w.Null("n");
        w.EndDocument();
    });
    const Value v = BsonReader::ReadDocument(bytes, true);
    const ValueDictionary& d = v.asDictionary();
    EXPECT_EQ(*d.Find("i"), Value(std::int32_t{-3}));
    EXPECT_EQ(*d.Find("L"), Value(std::int64_t{1ll << 40})) << "case ignored";
    EXPECT_EQ(*d.Find("u"), Value(std::uint64_t{18446744073709551615ull}));
    EXPECT_EQ(*d.Find("d"), Value(2.5));
    EXPECT_EQ(*d.Find("s"), Value("h\xC3\xA9"));
    EXPECT_EQ(*d.Find("t"), Value(true));
    // 12345 whole milliseconds, so nothing is lost to the millisecond storage and the ticks match
    // exactly.
    EXPECT_EQ(d.Find("dt")->asDateTime().ticks(), Engine::DateTime::UnixEpochTicks + 12345 * 10000LL);
    EXPECT_EQ(d.Find("g")->asGuid().ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_TRUE(d.Find("o")->asDictionary().Find("n")->isNull());
}

TEST(BsonReaderTest, DateSentinelsAndClamping) {
    auto roundTrip = [](Engine::DateTime t) {
        const auto bytes = Root([&](BsonWriter& w) { w.WriteDateTime("d", t); });
        return BsonReader::ReadDocument(bytes, true).asDictionary().Find("d")->asDateTime();
    };
    EXPECT_EQ(roundTrip(Engine::DateTime::MinValue).ticks(), 0);
    // The maximum ends in a part of a millisecond (.9999999 s), which plain millisecond storage
    // would cut off. It has to come back as exactly MaxTicks, so it is treated as a special value.
    EXPECT_EQ(roundTrip(Engine::DateTime::MaxValue).ticks(), Engine::DateTime::MaxTicks);
    // The largest 64-bit millisecond count, far outside the date range; turning it into ticks
    // would overflow, so it is held at the maximum. The smallest count, below, is held at 0 in the
    // same way.
    auto patched = FromHex("10000000 09 6400 FFFFFFFFFFFFFF7F 00");
    EXPECT_EQ(BsonReader::ReadDocument(patched, true).asDictionary().Find("d")->asDateTime().ticks(),
              Engine::DateTime::MaxTicks);
    patched = FromHex("10000000 09 6400 0000000000000080 00");
    EXPECT_EQ(BsonReader::ReadDocument(patched, true).asDictionary().Find("d")->asDateTime().ticks(), 0);
}

TEST(BsonReaderTest, MalformedInputIsAnError) {
    struct Case {
        const char* name;
        const char* hex;
        std::string message; // empty: any error of the listed kind
    };
    // The smallest document has 5 bytes, the length and the end byte, so a declared 4 is refused.
    // String and binary lengths are tried at the 32-bit maximum, and a string also at -1: a bounds
    // check that adds the length to a position must not be fooled by either.
    const Case cases[] = {
        {"unknown type 0x0C", "0C000000 0C 7800 00000000 00", "Unknown BSON type for x: 12"},
        {"unknown type 0xFF", "0C000000 FF 7800 00000000 00", "Unknown BSON type for x: 255"},
        {"duplicate name", "0E000000 0A 6100 0A 6100 0A 6200 00",
         "An item with the same key has already been added. Key: a"},
        {"length beyond input", "FF000000 00", "Unable to read beyond the end of the stream."},
        {"length below 5", "04000000 00", ""},
        {"nested length beyond parent", "0D000000 03 6F00 FF000000 00 00", ""},
        {"string length beyond document", "0E000000 02 7300 FFFFFF7F 00 00", ""},
        {"negative string length", "0E000000 02 7300 FFFFFFFF 00 00", ""},
        {"binary length beyond document", "0E000000 05 6200 FFFFFF7F 00 00", ""},
        {"guid of 3 bytes", "10000000 05 6700 03000000 04 010203 00", ""},
        {"name without terminator", "08000000 10 61 62 63", ""},
        {"int past document end", "09000000 10 6100 0100 00", ""},
    };
    for (const Case& c : cases) {
        const auto bytes = FromHex(c.hex);
        try {
            // An error of the Engine family is expected here; another kind of exception would
            // leave the loop and fail the test.
            BsonReader::ReadDocument(bytes, true);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Engine::Exception& e) {
            if (!c.message.empty()) {
                EXPECT_EQ(e.message(), c.message) << c.name;
            }
        }
    }
}

TEST(BsonReaderTest, DeepNestingIsBoundedAndHugeLengthsAllocateNothing) {
    // Built from the inside out: the empty document is wrapped 200 times as the element "a" of a
    // new one. Each layer adds 8 bytes (length 4, type 1, name 2, end 1), so the result has 5 +
    // 200 * 8 = 1605 bytes.
    std::vector<std::uint8_t> deep = FromHex("0500000000");
    for (int i = 0; i < 200; ++i) {
        std::vector<std::uint8_t> outer = FromHex("00000000 03 6100");
        outer.insert(outer.end(), deep.begin(), deep.end());
        outer.push_back(0);
        const auto n = static_cast<std::int32_t>(outer.size());
        // The first four bytes were a placeholder until the size was known. Copying the integer in
        // host order matches BSON on a little-endian machine.
        std::memcpy(outer.data(), &n, 4);
        deep = std::move(outer);
    }
    // The nesting of 201 documents is over the default limit. The same bytes are accepted with a
    // limit of 256, so it is the depth that is refused and not the content.
    EXPECT_THROW(BsonReader::ReadDocument(deep, true), Engine::InvalidDataError);
    EXPECT_NO_THROW(BsonReader::ReadDocument(deep, true, nullptr, 256));
    // 8 bytes that declare 2 GB: refused before anything is allocated.
    const auto bytes = FromHex("FFFFFF7F 0A 6100 00");
    Engine::MemoryStream s(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    EXPECT_THROW(BsonReader::ReadDocument(s, true), Engine::EndOfStreamError);
}

TEST(BsonReaderTest, SniffingRestoresThePosition) {
    struct Case {
        const char* hex;
        bool isBson;
    };
    // The length must fit the data and the byte at its end must be zero. Length 6 with 5 bytes
    // fails; length 5 with a sixth byte passes, so trailing data is allowed. JSON text fails
    // because its first four characters, read as a length, give more than 570 million.
    const Case cases[] = {{"0500000000", true},  {"0500000001", false},  {"7B7D", false},
                          {"0600000000", false}, {"050000000000", true}, {"7B2261223A317D", false}};
    for (const Case& c : cases) {
        const auto bytes = FromHex(c.hex);
        Engine::MemoryStream s(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
        EXPECT_EQ(BsonReader::IsBson(s), c.isBson) << c.hex;
        // The stream must be left where it was, because whoever asks goes on to read the document
        // from the same stream.
        EXPECT_EQ(s.position(), 0);
    }
}

TEST(BsonWriterTest, RefusesZeroBytesInNamesAndNonDocumentRoots) {
    std::vector<std::uint8_t> out;
    BsonWriter w(out);
    w.BeginRoot();
    // The explicit length 3 keeps the zero byte in the view. Names end at their first zero, so a
    // reader would take "a" as the name and the rest as the value.
    EXPECT_THROW(w.Int32(std::string_view("a\0b", 3), 1), Engine::ArgumentError);
    std::vector<std::uint8_t> out2;
    BsonWriter w2(out2);
    // The elements of a root need names, which a bare list does not have. A second writer is used
    // because the first still has its root open.
    EXPECT_THROW(w2.WriteRootValue(Value(Value::List{})), Engine::NotSupportedError);
}

} // namespace
