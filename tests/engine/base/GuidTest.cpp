/*
 * Pins the text, byte and ordering behaviour of Guid. One sample value is parsed, printed in each
 * supported layout and compared with hand-written forms, then malformed text, the byte array form,
 * random creation and container use are covered. Most tests build their values through Parse, so a
 * parsing fault shows up well beyond the parsing tests.
 */
#include "engine/base/Guid.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

namespace {

using Engine::Guid;

const char* const Sample = "00112233-4455-6677-8899-aabbccddeeff";

TEST(GuidTest, TextFormsOfOneValue) {
    Guid g = Guid::Parse(Sample);
    EXPECT_EQ(g.ToString(), Sample);
    EXPECT_EQ(g.ToString("D"), Sample);
    EXPECT_EQ(g.ToString("N"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(g.ToString("B"), "{00112233-4455-6677-8899-aabbccddeeff}");
    EXPECT_EQ(g.ToString("p"), "(00112233-4455-6677-8899-aabbccddeeff)");
    // An unknown letter is refused, and so is a known letter written twice; the format must be
    // exactly one letter, though its case does not matter, as "p" shows.
    EXPECT_THROW(g.ToString("X"), Engine::FormatError);
    EXPECT_THROW(g.ToString("DD"), Engine::FormatError);
}

TEST(GuidTest, ParseAcceptsEveryFormAnyCaseAndSurroundingSpace) {
    const Guid expected = Guid::Parse(Sample);
    for (const char* text : {"00112233-4455-6677-8899-AABBCCDDEEFF", "00112233445566778899aAbBcCdDeEfF",
                             "{00112233-4455-6677-8899-aabbccddeeff}", "(00112233-4455-6677-8899-aabbccddeeff)",
                             "  \t00112233-4455-6677-8899-aabbccddeeff\n"}) {
        Guid g;
        EXPECT_TRUE(Guid::TryParse(text, g)) << text;
        EXPECT_EQ(g, expected) << text;
    }
}

TEST(GuidTest, ParseRejectsMalformedText) {
    for (const char* text : {"", "0", "00112233-4455-6677-8899-aabbccddeef", // 31 digits
                             "00112233-4455-6677-8899-aabbccddeeff0",        // 33 digits
                             "0011223-34455-6677-8899-aabbccddeeff",         // dash misplaced
                             "00112233-4455-6677-8899-aabbccddeefg",         // not hex
                             "{00112233-4455-6677-8899-aabbccddeeff)",       // mismatched brackets
                             "{00112233445566778899aabbccddeeff}",           // braces need dashes
                             "+0112233-4455-6677-8899-aabbccddeeff", "00112233_4455_6677_8899_aabbccddeeff"}) {
        // Starts from a real value rather than an empty one, so a parser that writes digits before
        // it finds the bad character is caught.
        Guid g = Guid::Parse(Sample);
        EXPECT_FALSE(Guid::TryParse(text, g)) << text;
        EXPECT_EQ(g, Guid::Parse(Sample)) << "a failed TryParse leaves the result alone";
        EXPECT_THROW(Guid::Parse(text), Engine::FormatError) << text;
    }
}

TEST(GuidTest, ParseExactDemandsTheNamedForm) {
    EXPECT_EQ(Guid::ParseExact("00112233445566778899aabbccddeeff", "N"), Guid::Parse(Sample));
    EXPECT_THROW(Guid::ParseExact(Sample, "N"), Engine::FormatError);
    // Unlike TryParse, the exact form does not trim, so one leading space is enough to fail.
    EXPECT_THROW(Guid::ParseExact(std::string(" ") + Sample, "D"), Engine::FormatError);
    EXPECT_THROW(Guid::ParseExact(Sample, "Q"), Engine::FormatError);
}

// The groups 00112233, 4455 and 6677 are stored with their bytes reversed, giving 33 22 11 00, 55
// 44 and 77 66, while the last eight bytes keep the order of the text.
TEST(GuidTest, ByteArrayHasFirstThreeGroupsLittleEndian) {
    Guid g = Guid::Parse(Sample);
    std::array<std::uint8_t, 16> expected{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                          0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(g.ToByteArray(), expected);
    EXPECT_EQ(Guid(expected), g);
    std::uint8_t shortInput[15] = {};
    EXPECT_THROW(Guid(std::span<const std::uint8_t>(shortInput)), Engine::ArgumentError);
}

TEST(GuidTest, NewGuidIsVersion4Variant1AndUnique) {
    std::set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        Guid g = Guid::NewGuid();
        EXPECT_EQ(g.version(), 4);
        // The top two bits of byte 8 must be 10, which limits the digit at text position 19 to 8,
        // 9, a or b.
        EXPECT_EQ(g.bytes()[8] & 0xC0, 0x80);
        std::string text = g.ToString();
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_TRUE(seen.insert(g).second);
    }
}

TEST(GuidTest, EmptyOrderingAndHash) {
    EXPECT_TRUE(Guid::Empty.isEmpty());
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(Guid::Parse(Sample).isEmpty());
    // Ordering follows the text, so sorted ids sort like their strings.
    EXPECT_LT(Guid::Parse("00000000-0000-0000-0000-0000000000ff"), Guid::Parse("00000001-0000-0000-0000-000000000000"));
    // The first groups tie here, so the second group decides.
    EXPECT_LT(Guid::Parse("ff000000-0000-0000-0000-000000000000"), Guid::Parse("ff000000-0001-0000-0000-000000000000"));
    std::unordered_set<Guid> set{Guid::Parse(Sample), Guid::Parse(Sample), Guid::Empty};
    // The repeated sample collapses into one entry, which needs equal ids to have equal hashes.
    EXPECT_EQ(set.size(), 2u);
}

} // namespace
