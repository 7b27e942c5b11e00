/*
 * Builds envelopes with WriteTamperProofData, then damages, cuts or extends copies and reads them
 * with ReadTamperProofData to pin down both the byte layout and the error for each kind of damage.
 * An envelope is a little-endian int32 digest length (20), the SHA-1 digest of salt followed by
 * payload, an int32 payload length, then the payload. Envelope and ReadEnvelope wrap the two calls
 * around memory streams, and ErrorOf turns a thrown error into text that a table can compare. The
 * payload is written and read inside callbacks, so the later tests check what happens when a
 * callback throws, stops early or disposes its stream.
 */
#include "core/streams/HexUtil.h"
#include "core/streams/StreamExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/Sha1.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Vellgate::Core::Streams::HexUtil;
using Vellgate::Core::Streams::StreamExtensions;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A stream that refuses to seek, to drive the buffered writer path.
class ForwardOnlyStream final : public Engine::Stream {
public:
    // Holds a reference, so the inner stream must outlive this wrapper. Tests inspect the inner
    // stream afterwards to see what arrived.
    explicit ForwardOnlyStream(Engine::MemoryStream& inner) : _inner(inner) {}
    bool canRead() const override { return _inner.canRead(); }
    bool canWrite() const override { return _inner.canWrite(); }
    bool canSeek() const override { return false; }
    std::size_t Read(std::span<std::uint8_t> b) override { return _inner.Read(b); }
    // Counts calls, not bytes: an empty write counts too, and the writer test relies on that.
    void Write(std::span<const std::uint8_t> b) override {
        ++writes;
        _inner.Write(b);
    }
    // The positioning members throw instead of returning a dummy value, so a writer that seeks or
    // asks for the length despite canSeek() being false fails the test at once.
    std::int64_t Seek(std::int64_t, Engine::SeekOrigin) override { throw Engine::NotSupportedError(); }
    std::int64_t length() const override { throw Engine::NotSupportedError(); }
    std::int64_t position() const override { throw Engine::NotSupportedError(); }
    void setPosition(std::int64_t) override { throw Engine::NotSupportedError(); }
    void setLength(std::int64_t) override { throw Engine::NotSupportedError(); }
    void Flush() override {}
    void Dispose() override {}
    int writes = 0;

private:
    Engine::MemoryStream& _inner;
};

// The result is 28 bytes longer than the payload, which the callback hands over in a single write.
std::vector<std::uint8_t> Envelope(std::string_view salt, std::string_view payload) {
    Engine::MemoryStream out;
    const auto s = Bytes(salt);
    StreamExtensions::WriteTamperProofData(out, s, [&](Engine::Stream& p) { p.Write(Bytes(payload)); });
    return out.ToArray();
}

std::string ReadEnvelope(const std::vector<std::uint8_t>& bytes, std::string_view salt) {
    Engine::MemoryStream in(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    const auto s = Bytes(salt);
    // Whatever the callback returns becomes the result of ReadTamperProofData, so the payload
    // reaches the caller if no check throws.
    return StreamExtensions::ReadTamperProofData(in, s, [](Engine::Stream& p) {
        const auto all = StreamExtensions::ReadAllBytes(p);
        return std::string(all.begin(), all.end());
    });
}

// Gives "kind: message" for engine errors. Other exception types are not caught and fail the test
// themselves, and a normal finish yields a text that matches none of the expected errors.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Engine::Exception& e) {
        return std::string(e.kindName()) + ": " + e.message();
    }
    return "no error";
}

TEST(EnvelopeTest, EmptyPayloadIsTwentyEightBytesWithTheSaltDigest) {
    const auto bytes = Envelope("pepper", "");
    // 4 for the digest length, 20 for the digest, 4 for the payload length, 0 for the payload.
    ASSERT_EQ(bytes.size(), 28u);
    // 0x14 is 20, the size of a SHA-1 digest, stored low byte first.
    EXPECT_EQ(HexUtil::ToHex(std::span(bytes).first(4), false), "14000000");
    const auto saltDigest = Engine::Sha1::HashData(Bytes("pepper"));
    // With no payload the digest equals that of the salt alone, which shows that neither length
    // field is hashed.
    EXPECT_EQ(HexUtil::ToHex(std::span(bytes).subspan(4, 20), false), HexUtil::ToHex(saltDigest, false));
    EXPECT_EQ(HexUtil::ToHex(std::span(bytes).subspan(24, 4), false), "00000000");
}

TEST(EnvelopeTest, LayoutIsLengthDigestLengthPayload) {
    const auto bytes = Envelope("s", "hello");
    ASSERT_EQ(bytes.size(), 33u);
    // Salt "s" and payload "hello" are hashed as one run with no separator between them.
    const auto digest = Engine::Sha1::HashData(Bytes("shello"));
    EXPECT_EQ(HexUtil::ToHex(std::span(bytes).subspan(4, 20), true), HexUtil::ToHex(digest, true));
    EXPECT_EQ(HexUtil::ToHex(std::span(bytes).subspan(24, 4), true), "05000000");
    EXPECT_EQ(std::string(bytes.begin() + 28, bytes.end()), "hello");
    EXPECT_EQ(ReadEnvelope(bytes, "s"), "hello");
}

TEST(EnvelopeTest, SeekableAndForwardOnlyWritersGiveIdenticalBytes) {
    for (std::string payload : {std::string(), std::string("x"), std::string(5000, 'q')}) {
        Engine::MemoryStream seekable;
        // The prefix makes the envelope start at offset 3. A writer that went back to offset 0 to
        // fill in the header would overwrite "pre", and the comparison below would fail.
        seekable.Write(Bytes("pre"));
        StreamExtensions::WriteTamperProofData(seekable, Bytes("salt"), [&](Engine::Stream& p) {
            // Many small writes, as a serializer does.
            for (char c : payload)
                p.WriteByte(static_cast<std::uint8_t>(c));
        });
        // A writer that steps back to fill in earlier fields has to return to the end, or the
        // caller's next write would land inside the envelope.
        EXPECT_EQ(seekable.position(), seekable.length()) << "position ends after the payload";

        Engine::MemoryStream backing;
        backing.Write(Bytes("pre"));
        ForwardOnlyStream forward(backing);
        StreamExtensions::WriteTamperProofData(forward, Bytes("salt"),
                                               [&](Engine::Stream& p) { p.Write(Bytes(payload)); });
        // The prefix went straight to the backing stream and is not counted. The count is 4 for
        // the empty payload as well, so its zero-length write is still issued.
        EXPECT_EQ(forward.writes, 4) << "header, digest, length and payload, one write each";
        // One side wrote byte by byte and the other in one call, so this also shows that the way a
        // payload is split does not affect the envelope.
        EXPECT_EQ(seekable.ToArray(), backing.ToArray()) << "payload size " << payload.size();
    }
}

TEST(EnvelopeTest, TamperAndTruncationCasesFailWithTheirMessages) {
    const std::string payload(1000, 'p');
    // 1028 bytes: digest length at 0..3, digest at 4..23, payload length at 24..27, payload at
    // 28..1027. The offsets in the cases below rest on this.
    const auto good = Envelope("salt", payload);
    struct Case {
        const char* name;
        // A function rather than ready bytes, so each case works on its own copy of the good
        // envelope.
        std::function<std::vector<std::uint8_t>()> bytes;
        const char* salt;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"wrong digest length",
         [&] {
             auto b = good;
             // Claims a digest of 21 bytes instead of 20.
             b[0] = 0x15;
             return b;
         },
         "salt", "InvalidDataError: Invalid tamper proof data signature."},
        {"payload byte changed",
         [&] {
             auto b = good;
             // Offset 500 lies inside the payload.
             b[500] ^= 1;
             return b;
         },
         "salt", "InvalidDataError: Incorrect tamper proof checksum."},
        {"digest byte changed",
         [&] {
             auto b = good;
             // Offset 10 is the seventh byte of the stored digest; the payload stays intact.
             b[10] ^= 0x80;
             return b;
         },
         "salt", "InvalidDataError: Incorrect tamper proof checksum."},
        {"other salt", [&] { return good; }, "pepper", "InvalidDataError: Incorrect tamper proof checksum."},
        {"no salt", [&] { return good; }, "", "InvalidDataError: Incorrect tamper proof checksum."},
        {"cut inside the digest", [&] { return std::vector<std::uint8_t>(good.begin(), good.begin() + 12); }, "salt",
         "EndOfStreamError: Unable to read beyond the end of the stream."},
        {"cut inside the length", [&] { return std::vector<std::uint8_t>(good.begin(), good.begin() + 26); }, "salt",
         "EndOfStreamError: Unable to read beyond the end of the stream."},
        {"cut inside the payload", [&] { return std::vector<std::uint8_t>(good.begin(), good.end() - 1); }, "salt",
         "InvalidDataError: Incorrect tamper proof checksum."},
        {"negative length",
         [&] {
             auto b = good;
             // Offset 27 is the high byte of the length, so 0x80 sets the sign bit: 0x000003E8
             // (1000) becomes 0x800003E8, a negative int32.
             b[27] = 0x80;
             return b;
         },
         "salt", "InvalidDataError: Invalid tamper proof data length."},
        {"empty file", [&] { return std::vector<std::uint8_t>(); }, "salt",
         "EndOfStreamError: Unable to read beyond the end of the stream."},
    };
    // A cut at 12 or 26 leaves a fixed-size field short and reports the end of the stream. A
    // payload one byte short has no such error of its own: it shows up as a digest mismatch.
    for (const Case& c : cases) {
        const auto bytes = c.bytes();
        EXPECT_EQ(ErrorOf([&] { ReadEnvelope(bytes, c.salt); }), c.expected) << c.name;
    }
}

TEST(EnvelopeTest, NegativeLengthWithTheSaltOnlyDigestIsNotAnEmptyPayload) {
    auto bytes = Envelope("salt", "");
    // Four 0xFF bytes make the length -1. The stored digest is that of the salt alone, so a reader
    // that took -1 for "no payload" would find the digest correct; the length itself must be
    // refused.
    bytes[24] = 0xFF;
    bytes[25] = 0xFF;
    bytes[26] = 0xFF;
    bytes[27] = 0xFF;
    EXPECT_EQ(ErrorOf([&] { ReadEnvelope(bytes, "salt"); }), "InvalidDataError: Invalid tamper proof data length.");
}

TEST(EnvelopeTest, TrailingBytesAreIgnoredAndPartialReadsAreDigestedToTheEnd) {
    auto bytes = Envelope("salt", std::string(1000, 'z'));
    bytes.push_back(1);
    bytes.push_back(2);
    Engine::MemoryStream in(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    // The callback takes one byte of 1000. That no checksum error follows means the other 999 were
    // still read and digested after it returned.
    const int first =
        StreamExtensions::ReadTamperProofData(in, Bytes("salt"), [](Engine::Stream& p) { return p.ReadByte(); });
    EXPECT_EQ(first, 'z');
    // 28 header bytes plus 1000 of payload; the two extra bytes stay for the caller.
    EXPECT_EQ(in.position(), 1028) << "stands after the payload, before the trailing bytes";
}

TEST(EnvelopeTest, ReadingPastThePayloadSeesItsEnd) {
    const auto bytes = [] {
        // Six letters follow the header, but the stored length is 3, so "def" lies outside the
        // envelope.
        auto b = Envelope("", "abc");
        b.insert(b.end(), {'d', 'e', 'f'});
        return b;
    }();
    Engine::MemoryStream in(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    const auto all = StreamExtensions::ReadTamperProofData(in, {}, [](Engine::Stream& p) {
        // The buffer is larger than the payload, so a first read of 3 and a second of 0 show that
        // the length bounds the callback's stream.
        std::vector<std::uint8_t> buf(16);
        const std::size_t n = p.Read(buf);
        EXPECT_EQ(p.Read(buf), 0u);
        buf.resize(n);
        return buf;
    });
    EXPECT_EQ(std::string(all.begin(), all.end()), "abc");
}

TEST(EnvelopeTest, CallbackErrorsPassOrAreWrapped) {
    const auto bytes = Envelope("salt", "data");
    auto read = [&](std::function<void()> fail) {
        // A fresh stream for each call, so every read starts at the head of the envelope.
        Engine::MemoryStream in(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
        StreamExtensions::ReadTamperProofData(in, Bytes("salt"), [&](Engine::Stream&) { fail(); });
    };
    // I/O errors keep their type. Other errors from a callback, as below, become InvalidDataError
    // with the original kept as the inner one.
    EXPECT_THROW(read([] { throw Engine::IOError("disk gone"); }), Engine::IOError);
    try {
        read([] { throw Engine::FormatError("bad"); });
        FAIL();
    } catch (const Engine::InvalidDataError& e) {
        EXPECT_EQ(e.message(), "Error reading data.");
        EXPECT_EQ(Engine::DescribeException(e.inner()), "bad");
    }
    // A payload error wins over a digest mismatch.
    auto tampered = bytes;
    tampered.back() ^= 1;
    Engine::MemoryStream in(std::span<const std::uint8_t>(tampered.data(), tampered.size()));
    EXPECT_EQ(ErrorOf([&] {
                  StreamExtensions::ReadTamperProofData(in, Bytes("salt"),
                                                        [](Engine::Stream&) { throw Engine::FormatError("x"); });
              }),
              "InvalidDataError: Error reading data.");

    Engine::MemoryStream out;
    try {
        // A standard exception, not an engine one, is wrapped too.
        StreamExtensions::WriteTamperProofData(out, {}, [](Engine::Stream&) { throw std::runtime_error("boom"); });
        FAIL();
    } catch (const Engine::InvalidDataError& e) {
        EXPECT_EQ(e.message(), "Error writing data.");
        EXPECT_EQ(Engine::DescribeException(e.inner()), "boom");
    }
    EXPECT_THROW(
        StreamExtensions::WriteTamperProofData(out, {}, [](Engine::Stream&) { throw Engine::IOError("full"); }),
        Engine::IOError);
    EXPECT_THROW(StreamExtensions::WriteTamperProofData(out, {}, Vellgate::Core::Streams::WriteDataFunc()),
                 Engine::ArgumentNullError);
}

TEST(EnvelopeTest, DisposingThePayloadStreamLeavesTheCallersStreamOpen) {
    Engine::MemoryStream out;
    StreamExtensions::WriteTamperProofData(out, {}, [](Engine::Stream& p) {
        p.Write(Bytes("x"));
        // Disposed before the writer has finished. The read below succeeds on the same bytes, so
        // the envelope was still completed.
        p.Dispose();
    });
    EXPECT_TRUE(out.canWrite());
    // Writing left the position at the end; the reader needs the start of the envelope.
    out.setPosition(0);
    StreamExtensions::ReadTamperProofData(out, {}, [](Engine::Stream& p) { p.Dispose(); });
    EXPECT_TRUE(out.canRead());
}

} // namespace
