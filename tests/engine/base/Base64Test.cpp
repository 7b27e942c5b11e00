/*
 * Pins down the Base64 codec: exact encodings, round trips, skipped white space and refused input.
 * Decoding is checked through both entry points, since Decode reports bad text by throwing a
 * FormatError and TryDecode by returning no value. The error wording is part of what is tested, so
 * changing a message breaks these tests.
 */
#include "engine/base/Base64.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace {

using Engine::Base64;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

const char* const BadChar =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
    "characters, or an illegal character among the padding characters.";

TEST(Base64Test, RfcVectorsRoundTrip) {
    // The lengths cover each padding case: one leftover byte gives "==", two give "=", none gives
    // no padding. "f" is 01100110, split into 011001 (25, Z) and 10 plus four zero bits (32, g).
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, AllByteValuesUseTheStandardAlphabet) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::string text = Base64::Encode(all);
    // These two characters tell the standard alphabet from the URL-safe one, which has - and _ in
    // their place.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64Test, WhiteSpaceAnywhereIsSkipped) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), Bytes("foobar"));
    EXPECT_EQ(Base64::Decode("Zm8\n="), Bytes("fo"));
    // White space may even separate the padding characters.
    EXPECT_EQ(Base64::Decode("Zg= ="), Bytes("f"));
    EXPECT_EQ(Base64::Decode(" \n "), Bytes(""));
}

TEST(Base64Test, MalformedInputIsRejected) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A bad character is reported ahead of a bad length: "Zm9v!" has five characters yet gets the
    // character message. Vertical tab is not among the skipped white space, and nothing may follow
    // the padding.
    const Case cases[] = {
        {"Zm9v!", BadChar},
        {"Zm-v", BadChar},
        {"Zm_v", BadChar}, // URL-safe letters are not standard
        {"Zg=a", BadChar},
        {"Z===", BadChar},
        {"====", BadChar},
        {"Zg==Zg==", BadChar},
        {"Zm9v\v", BadChar},
        {"Zm9", "Invalid length for a Base-64 char array or string."},
        {"Zm9vY", "Invalid length for a Base-64 char array or string."},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        try {
            Base64::Decode(text);
            // Reached only when Decode accepted the text.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const Engine::FormatError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
        EXPECT_FALSE(Base64::TryDecode(text).has_value()) << c.text;
    }
    // An embedded NUL byte is a character like any other.
    EXPECT_THROW(Base64::Decode(std::string("Zm\0v", 4)), Engine::FormatError);
}

} // namespace
