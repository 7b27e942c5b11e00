/*
 * Compares SHA-1 and SHA-256 digests with known values through each way of feeding data: one call,
 * blocks, a range of an array and a stream. A shared table supplies messages and expected hex
 * text, and two small helpers turn strings into bytes and digests into that text. The remaining
 * tests pin down the order of calls: a digest can be read only after the final block, a new
 * message hides it, and a disposed object refuses work.
 */
#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/Sha1.h"
#include "engine/base/Sha256.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Engine;
using Bytes = std::vector<std::uint8_t>;

// Writes the high four bits first and uses lowercase digits, because the result is compared as
// text with the table: byte 0xa9 becomes "a9".
std::string Hex(std::span<const std::uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (auto b : bytes) {
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 15]);
    }
    return s;
}

// Copies the characters without a terminating zero, which would otherwise be hashed as part of the
// message.
Bytes B(std::string_view s) { return {s.begin(), s.end()}; }

// Other tests pick rows by position, [0] for "abc" and [3] for the 55 bytes, so new rows belong at
// the end of the table.
struct Vector {
    const char* name;
    std::string message;
    const char* sha1;
    const char* sha256;
};

// FIPS 180 example messages, and the two lengths either side of where the
// padding needs a block of its own (55 bytes fit one block, 64 fill it).
const Vector Vectors[] = {
    {"abc", "abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"empty", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"55 bytes", std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a",
     "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {"64 bytes", std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d",
     "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    {"million a", std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(DigestTest, PublishedVectorsOneShot) {
    for (const auto& v : Vectors) {
        EXPECT_EQ(Hex(Sha1::HashData(B(v.message))), v.sha1) << v.name;
        EXPECT_EQ(Hex(Sha256::HashData(B(v.message))), v.sha256) << v.name;
        Sha1 sha1;
        EXPECT_EQ(Hex(sha1.ComputeHash(B(v.message))), v.sha1) << v.name;
        // The digest stays readable on the object after ComputeHash has returned it.
        EXPECT_EQ(Hex(sha1.hash()), v.sha1) << v.name;
    }
}

TEST(DigestTest, IncrementalBlocksMatchOneShotAcrossReuse) {
    const Vector& v = Vectors[3];
    const Bytes data = B(v.message);
    Sha256 sha;
    // Uneven block sizes straddle the 64-byte compression block; repeated on
    // one object to prove the context resets between messages.
    for (std::size_t block : {1u, 63u, 64u, 65u, 4097u}) {
        std::size_t offset = 0;
        Bytes echoed(data.size());
        // Strictly greater, so at least one byte is left over for TransformFinalBlock. With 55
        // bytes and a block of 1, the loop runs 54 times.
        while (data.size() - offset > block) {
            EXPECT_EQ(sha.TransformBlock(data, offset, block, echoed, offset), block);
            offset += block;
        }
        Bytes tail = sha.TransformFinalBlock(data, offset, data.size() - offset);
        EXPECT_EQ(tail.size(), data.size() - offset);
        // The final call returns its bytes instead of writing them into the buffer, so they are
        // copied in by hand to complete the echo.
        std::copy(tail.begin(), tail.end(), echoed.begin() + static_cast<std::ptrdiff_t>(offset));
        EXPECT_EQ(Hex(sha.hash()), v.sha256) << "block " << block;
        EXPECT_EQ(echoed, data) << "TransformBlock copies input to output";
    }
}

TEST(DigestTest, HashSizesAndStreamInput) {
    Sha1 sha1;
    Sha256 sha256;
    EXPECT_EQ(sha1.hashSize(), 160);
    EXPECT_EQ(sha256.hashSize(), 256);
    MemoryStream s(B("xxabc"), false);
    // Skips the two leading x bytes, so only "abc" is hashed; the array overload below does the
    // same with offset 2 and count 3.
    s.setPosition(2);
    EXPECT_EQ(Hex(sha1.ComputeHash(s)), Vectors[0].sha1) << "hashes from the current position";
    EXPECT_EQ(Hex(sha256.ComputeHash(B("xxabc"), 2, 3)), Vectors[0].sha256);
}

TEST(DigestTest, ProtocolErrors) {
    Sha1 sha;
    EXPECT_THROW(sha.hash(), InvalidOperationError);
    const Bytes data = B("abcdef");
    // Offset 4 plus count 3 is 7, one past the six bytes. The next line shows that an offset
    // beyond the end is refused even when the count is zero.
    EXPECT_THROW(sha.TransformBlock(data, 4, 3), ArgumentError);
    EXPECT_THROW(sha.TransformBlock(data, 7, 0), ArgumentError);
    Bytes small(2);
    // The output holds two bytes and the block has three, so the call must fail instead of writing
    // past the end.
    EXPECT_THROW(sha.TransformBlock(data, 0, 3, small, 0), ArgumentError);
    EXPECT_THROW(sha.TransformFinalBlock(data, 5, 2), ArgumentError);
    sha.TransformBlock(B("ab"));
    EXPECT_THROW(sha.hash(), InvalidOperationError) << "no digest before the final block";
    sha.Initialize();
    sha.TransformFinalBlock(B("abc"));
    EXPECT_EQ(Hex(sha.hash()), Vectors[0].sha1) << "Initialize dropped the pending \"ab\"";
    sha.TransformBlock(B("x"));
    EXPECT_THROW(sha.hash(), InvalidOperationError) << "a new message hides the old digest";
    sha.Dispose();
    EXPECT_THROW(sha.TransformBlock(B("x")), ObjectDisposedError);
    EXPECT_THROW(sha.hash(), ObjectDisposedError);
    // A second Dispose has to pass quietly; an exception here would fail the test.
    sha.Dispose();
}

TEST(DigestTest, ComputeHashIncludesPendingBlocks) {
    Sha1 sha;
    // Unlike Initialize, ComputeHash doesn't discard what is pending: "ab" followed by "c" yields
    // the digest of "abc".
    sha.TransformBlock(B("ab"));
    EXPECT_EQ(Hex(sha.ComputeHash(B("c"))), Vectors[0].sha1);
}

} // namespace
