/*
 * Checks the stream helpers one at a time on in-memory data: exact reads, integers, hex, digests,
 * array comparison and the hashing, bounded and character-reading wrappers. Many tests fill the
 * data with Iota, where a byte equals its own offset, so a value read back tells where it came
 * from. The wrappers share the position of the stream beneath them, and several expectations
 * follow that position from step to step.
 */
#include "core/streams/ArrayUtil.h"
#include "core/streams/BoundedInputStream.h"
#include "core/streams/Checksum.h"
#include "core/streams/HashStream.h"
#include "core/streams/HexUtil.h"
#include "core/streams/StreamExtensions.h"
#include "core/streams/UnbufferedStreamReader.h"
#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/Sha1.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

using namespace Vellgate::Core::Streams;

namespace {

// Values wrap after 255, so in a 300-byte vector byte 256 is 0 again.
std::vector<std::uint8_t> Iota(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    std::iota(v.begin(), v.end(), std::uint8_t{0});
    return v;
}

TEST(ReadFullyTest, ChecksArgumentsAndFillsTheWindow) {
    const auto data = Iota(10);
    Engine::MemoryStream s(data);
    std::vector<std::uint8_t> empty;
    // Offset 0 is already out of range for an empty buffer, even when no bytes are asked for.
    EXPECT_THROW(StreamExtensions::ReadFully(s, empty, 0, 0), Engine::ArgumentOutOfRangeError);
    std::vector<std::uint8_t> buf(6, 0xEE);
    // 2 + 5 is 7, one past the 6-byte buffer.
    EXPECT_THROW(StreamExtensions::ReadFully(s, buf, 2, 5), Engine::ArgumentOutOfRangeError);
    EXPECT_THROW(StreamExtensions::ReadFully(s, buf, 0, -1), Engine::ArgumentOutOfRangeError);
    // A count of zero is valid on a buffer that has room, and leaves the stream where it was.
    StreamExtensions::ReadFully(s, buf, 3, 0);
    EXPECT_EQ(s.position(), 0);
    StreamExtensions::ReadFully(s, buf, 2, 3);
    // Offsets 2..4 take the first three stream bytes; the 0xEE filler proves that nothing outside
    // the window was touched.
    EXPECT_EQ(buf, (std::vector<std::uint8_t>{0xEE, 0xEE, 0, 1, 2, 0xEE}));
    std::vector<std::uint8_t> big(8);
    // Three of ten bytes are gone, so 7 remain for a request of 8. A short read is an error here,
    // not a partial result.
    EXPECT_THROW(StreamExtensions::ReadFully(s, big), Engine::EndOfStreamError);
}

TEST(ReadFullyTest, Int32IsLittleEndian) {
    Engine::MemoryStream s;
    StreamExtensions::WriteInt32(s, -2);
    StreamExtensions::WriteInt32(s, 0x01020304);
    // -2 is 0xFFFFFFFE, so its low byte FE comes first.
    EXPECT_EQ(HexUtil::ToHex(s.GetBuffer(), false), "FEFFFFFF04030201");
    s.setPosition(0);
    EXPECT_EQ(StreamExtensions::ReadInt32(s), -2);
    EXPECT_EQ(StreamExtensions::ReadInt32(s), 0x01020304);
}

TEST(HexAndChecksumTest, KnownVectors) {
    const std::vector<std::uint8_t> bytes{0x00, 0xAB, 0xFF};
    EXPECT_EQ(HexUtil::ToHex(bytes, false), "00ABFF");
    EXPECT_EQ(HexUtil::ToHex(bytes, true), "00abff");
    EXPECT_EQ(HexUtil::ToHex(Checksum::ComputeSHA1(std::string_view("abc")), true),
              "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HexUtil::ToHex(Checksum::ComputeSHA256(std::string_view("abc")), true),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(ArrayUtilTest, AbsentEmptyAndDifferent) {
    const std::vector<int> empty;
    const std::vector<int> a{1, 2}, b{1, 3}, c{1, 2, 3};
    EXPECT_TRUE(ArrayUtil::ArraysAreEqual<int>(nullptr, nullptr));
    // An absent array differs from an empty one, while two absent arrays are equal.
    EXPECT_FALSE(ArrayUtil::ArraysAreEqual<int>(&empty, nullptr));
    EXPECT_TRUE(ArrayUtil::ArraysAreEqual(&empty, &empty));
    EXPECT_TRUE(ArrayUtil::ArraysAreEqual(&a, &a));
    EXPECT_FALSE(ArrayUtil::ArraysAreEqual(&a, &b));
    // The shared prefix 1, 2 is not enough; the lengths must match.
    EXPECT_FALSE(ArrayUtil::ArraysAreEqual(&a, &c));
}

std::string Digest(const std::vector<std::uint8_t>& data) { return HexUtil::ToHex(Engine::Sha1::HashData(data), true); }

TEST(HashStreamTest, SeekingBackAndForwardDigestsEachByteOnceInOrder) {
    const auto data = Iota(200);
    Engine::MemoryStream inner(data);
    Engine::Sha1 sha;
    // The stream borrows both inner and sha, which are declared first and so are destroyed after
    // it.
    HashStream h(inner, HashStreamMode::Read, std::span<const std::uint8_t>(), sha);
    std::vector<std::uint8_t> buf(50);
    EXPECT_EQ(h.Read(buf), 50u);
    // Steps from 50 back to 40, into bytes that are already in the digest.
    h.Seek(-10, Engine::SeekOrigin::Current);
    EXPECT_EQ(h.Read(buf), 50u); // 40..89, of which 40..49 were digested already
    EXPECT_EQ(h.processedPosition(), 90);
    h.setPosition(150); // skip 90..149
    // Reads 150..169. Digesting them now would put them ahead of the missing 90..149 and spoil the
    // order.
    EXPECT_EQ(h.Read(std::span(buf).first(20)), 20u);
    EXPECT_EQ(h.processedPosition(), 90) << "bytes after a gap are not digested";
    // Catches up from the processed position 90, not from the current position 170; otherwise the
    // result could not match the digest of all 200 bytes.
    h.ProcessToEnd();
    h.FinalizeHash();
    EXPECT_EQ(HexUtil::ToHex(h.hash(), true), Digest(data));
    // A digest can be finalized once per stream.
    EXPECT_THROW(h.FinalizeHash(), Engine::InvalidOperationError);
}

TEST(HashStreamTest, SaltComesFirstAndWritesAreStaged) {
    const auto data = Iota(300);
    Engine::MemoryStream inner;
    Engine::Sha1 sha;
    const std::vector<std::uint8_t> salt{9, 9};
    HashStream h(inner, HashStreamMode::Write, salt, sha);
    // The hash is unavailable until FinalizeHash has run.
    EXPECT_THROW((void)h.hash(), Engine::InvalidOperationError);
    // Three writes of 100, 1 and 199 bytes. Staged bytes must reach the digest before the long
    // write does, or the order would break.
    h.Write(std::span(data).first(100));
    h.WriteByte(data[100]);
    h.Write(std::span(data).subspan(101)); // longer than the stage: straight to the digest
    h.FinalizeHash();
    std::vector<std::uint8_t> expected = salt;
    expected.insert(expected.end(), data.begin(), data.end());
    EXPECT_EQ(HexUtil::ToHex(h.hash(), true), Digest(expected));
    // The two salt bytes enter the digest but are neither counted here nor written to the inner
    // stream.
    EXPECT_EQ(h.processedPosition(), 300);
    EXPECT_EQ(inner.ToArray(), data);

    // An empty write before anything is staged hands no bytes anywhere.
    Engine::MemoryStream emptyInner;
    Engine::Sha1 emptySha;
    HashStream empty(emptyInner, HashStreamMode::Write, std::span<const std::uint8_t>(), emptySha);
    empty.Write(std::span<const std::uint8_t>());
    empty.FinalizeHash();
    EXPECT_EQ(HexUtil::ToHex(empty.hash(), true), Digest(std::vector<std::uint8_t>()));
    EXPECT_EQ(empty.processedPosition(), 0);
}

TEST(HashStreamTest, ModeAndDisposalErrors) {
    Engine::MemoryStream inner;
    Engine::Sha1 sha;
    HashStream w(inner, HashStreamMode::Write, std::span<const std::uint8_t>(), sha);
    std::vector<std::uint8_t> buf(4);
    EXPECT_THROW(w.Read(buf), Engine::NotSupportedError);
    EXPECT_THROW((void)w.position(), Engine::NotSupportedError);
    EXPECT_FALSE(w.canRead());
    w.Dispose();
    // After disposal the capability query answers false, while an actual write throws.
    EXPECT_FALSE(w.canWrite());
    EXPECT_THROW(w.Write(buf), Engine::ObjectDisposedError);
    const std::vector<std::uint8_t> ro{1};
    Engine::MemoryStream readOnly(std::span<const std::uint8_t>(ro.data(), ro.size()));
    // Caught by hand because the message and the parameter name matter as well as the type.
    try {
        HashStream bad(readOnly, HashStreamMode::Write, std::span<const std::uint8_t>(), sha);
        FAIL();
    } catch (const Engine::ArgumentError& e) {
        EXPECT_EQ(e.message(), "Stream is not writable");
        EXPECT_EQ(e.paramName(), "stream");
    }
    // A mode cast from an arbitrary number is refused at construction.
    EXPECT_THROW(HashStream(inner, static_cast<HashStreamMode>(7), std::span<const std::uint8_t>(), sha),
                 Engine::ArgumentError);
}

TEST(BoundedInputStreamTest, WindowSeekAndErrors) {
    const auto data = Iota(20);
    Engine::MemoryStream inner(data);
    // The window starts at the inner stream's position at construction: 20 - 5 leaves 15 bytes,
    // though 100 were asked for.
    inner.setPosition(5);
    BoundedInputStream b(inner, 100);
    EXPECT_EQ(b.length(), 15) << "cut to what remains";
    std::vector<std::uint8_t> buf(4);
    EXPECT_EQ(b.Read(buf), 4u);
    EXPECT_EQ(buf[0], 5);
    // Window offset 14 is inner offset 19, the last byte, so the next read of 4 gets 1.
    EXPECT_EQ(b.Seek(-1, Engine::SeekOrigin::End), 14);
    EXPECT_EQ(b.Read(buf), 1u);
    EXPECT_EQ(buf[0], 19);
    // The two sides fail differently: before the window is an I/O error, beyond its length of 15
    // an end-of-stream error.
    EXPECT_THROW(b.setPosition(-1), Engine::IOError);
    EXPECT_THROW(b.setPosition(16), Engine::EndOfStreamError);
    EXPECT_THROW(b.Write(buf), Engine::NotSupportedError);
    EXPECT_THROW(b.Read(buf, 0, -1), Engine::ArgumentOutOfRangeError);
    // 2 + 3 exceeds the 4-byte buffer. Both values are valid alone, hence a different error from
    // the negative count above.
    EXPECT_THROW(b.Read(buf, 2, 3), Engine::ArgumentError);
}

TEST(UnbufferedStreamReaderTest, ConsumesExactlyTheCharactersRead) {
    // C3 A9 is the UTF-8 form of U+00E9, so five characters take six bytes. The escape ends at the
    // "l", which is no hex digit.
    const std::string text = "h\xC3\xA9llo";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    Engine::MemoryStream s(bytes);
    UnbufferedStreamReader r(s);
    EXPECT_EQ(r.Read(), 'h');
    EXPECT_EQ(r.Peek(), 0xE9);
    EXPECT_EQ(s.position(), 1) << "peek steps back";
    EXPECT_EQ(r.Read(), 0xE9);
    // The two-byte character moves the stream from 1 to 3, with nothing read ahead.
    EXPECT_EQ(s.position(), 3);
    EXPECT_EQ(r.Read(), 'l');
    EXPECT_EQ(r.Read(), 'l');
    EXPECT_EQ(r.Read(), 'o');
    EXPECT_EQ(r.Read(), -1);
    EXPECT_EQ(r.Peek(), -1);
}

} // namespace
