/*
 * Exercises Gzip against fixture files and against its own output. Load supplies the bytes and
 * ErrorText turns a rejected input into its message, so tests can tell corrupt, truncated and
 * oversized data apart.
 */
#include "engine/base/Gzip.h"

#include "SourceTree.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace Engine;
using Bytes = std::vector<std::uint8_t>;

Bytes Load(const char* name) {
    std::ifstream in(TestSupport::SourcePath("tests/engine/base/data") / name, std::ios::binary);
    // Without this throw a missing file would load as empty bytes, and since empty input
    // decompresses to empty output, a comparison of two missing fixtures would pass.
    if (!in) throw std::runtime_error(std::string("missing fixture ") + name + " (run from the project root)");
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Catches InvalidDataError alone; another exception type escapes and fails the test.
std::string ErrorText(const Bytes& data, std::size_t limit = Gzip::DefaultMaxOutputSize) {
    try {
        Gzip::Decompress(data, limit);
    } catch (const InvalidDataError& e) {
        return e.what();
    }
    return "no error";
}

TEST(GzipTest, DecompressesAFileMadeByTheGzipTool) {
    EXPECT_EQ(Gzip::Decompress(Load("sample.txt.gz")), Load("sample.txt"));
}

TEST(GzipTest, ConcatenatedMembersAreJoined) {
    Bytes expected = Load("sample.txt");
    for (char c : std::string_view("second member\n"))
        expected.push_back(static_cast<std::uint8_t>(c));
    EXPECT_EQ(Gzip::Decompress(Load("two-members.gz")), expected);
}

TEST(GzipTest, CorruptDataIsRejected) {
    const Bytes good = Load("sample.txt.gz");
    Bytes badMagic = good;
    badMagic[0] = 0x00;
    EXPECT_EQ(ErrorText(badMagic), "The gzip data is corrupt (zlib: incorrect header check).");
    Bytes badCrc = good;
    // The last eight bytes are the CRC-32 followed by the length, four bytes each, so size - 6 is
    // the third CRC byte.
    badCrc[good.size() - 6] ^= 0xFF; // inside the CRC-32 trailer
    EXPECT_EQ(ErrorText(badCrc), "The gzip data is corrupt (zlib: incorrect data check).");
    Bytes badBody = good;
    // Which zlib message appears depends on where the damage lands, so just the prefix is
    // compared.
    badBody[good.size() / 2] ^= 0x55;
    EXPECT_NE(ErrorText(badBody).find("The gzip data is corrupt (zlib: "), std::string::npos);
    Bytes trailingGarbage = good;
    trailingGarbage.push_back('!');
    EXPECT_NE(ErrorText(trailingGarbage), "no error");
    EXPECT_NE(ErrorText(Bytes{'p', 'l', 'a', 'i', 'n'}), "no error");
}

TEST(GzipTest, TruncatedDataIsRejectedAtEveryCut) {
    const Bytes good = Load("sample.txt.gz");
    // Cut inside the header, the body and the trailer.
    for (std::size_t keep : {std::size_t{5}, std::size_t{10}, good.size() / 2, good.size() - 8, good.size() - 1}) {
        Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_EQ(ErrorText(cut), "The gzip data is truncated.") << "kept " << keep;
    }
    // Empty input counts as zero members, not as a truncated one.
    EXPECT_TRUE(Gzip::Decompress(Bytes{}).empty());
}

TEST(GzipTest, OutputBoundStopsABomb) {
    const Bytes zeros(8 * 1024 * 1024, 0);
    const Bytes bomb = Gzip::Compress(zeros, 9);
    // Makes sure the input really is small: 8 MiB from under 64 KiB is a ratio above 128 to 1.
    ASSERT_LT(bomb.size(), 64u * 1024);
    EXPECT_EQ(ErrorText(bomb, 1024 * 1024), "The gzip data expands to more than 1048576 bytes.");
    EXPECT_EQ(Gzip::Decompress(bomb, zeros.size()).size(), zeros.size()) << "exactly the bound is allowed";
    EXPECT_EQ(ErrorText(bomb, zeros.size() - 1), "The gzip data expands to more than 8388607 bytes.");
}

TEST(GzipTest, CompressRoundTripsAtEveryLevel) {
    const Bytes text = Load("sample.txt");
    // Level -1 is zlib's default and 0 stores without compressing.
    for (int level = -1; level <= 9; ++level)
        EXPECT_EQ(Gzip::Decompress(Gzip::Compress(text, level)), text) << level;
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(Bytes{})), Bytes{});
    EXPECT_THROW(Gzip::Compress(text, 10), ArgumentOutOfRangeError);
}

} // namespace
