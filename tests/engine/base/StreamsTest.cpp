/*
 * Runs one set of stream rules against a memory stream and three file streams that differ in
 * buffering, then tests what is special to MemoryStream and FileStream. The shared tests get their
 * stream from a table of factory functions, so a rule written once is checked on all four kinds.
 * File tests work in a temporary directory that lives as long as the test fixture and is removed
 * with it. Where a test asks what has reached the file, it opens the file a second time, because
 * the stream under test may still hold bytes in its buffer.
 */
#include "engine/base/Errors.h"
#include "engine/base/FileStream.h"
#include "engine/base/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sys/stat.h>

namespace {

using namespace Engine;
namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

Bytes B(std::string_view s) { return {s.begin(), s.end()}; }

// Reads from the current position until Read returns 0, so callers rewind first when they want the
// whole stream. The small chunk makes longer contents take several reads.
Bytes ReadAll(Stream& s) {
    Bytes out;
    std::uint8_t chunk[7];
    for (std::size_t n; (n = s.Read(chunk)) > 0;)
        out.insert(out.end(), chunk, chunk + n);
    return out;
}

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // name is only final after the call.
        std::string tmpl = (fs::temp_directory_path() / "vg-streams-XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = tmpl;
    }
    ~TempDir() {
        // With an error_code, remove_all reports filesystem failures there instead of throwing; a
        // throw out of a destructor would end the program.
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    std::string File(const char* name) const { return (_path / name).string(); }

private:
    fs::path _path;
};

// A stream kind under test: a fresh empty read-write stream, and a read-only
// stream over given bytes.
struct StreamKind {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<std::unique_ptr<Stream>(const TempDir&)> makeReadWrite;
    std::function<std::unique_ptr<Stream>(const TempDir&, const Bytes&)> makeReadOnly;
};

// Create empties a file that is already there. Disposing before the return gets the bytes out of
// the buffer, so a stream opened next can read them.
void WriteFile(const std::string& path, const Bytes& data) {
    FileStream f(path, FileMode::Create, FileAccess::Write);
    f.Write(data);
    f.Dispose();
}

const StreamKind Kinds[] = {
    {"Memory", [](const TempDir&) { return std::make_unique<MemoryStream>(); },
     [](const TempDir&, const Bytes& data) { return std::make_unique<MemoryStream>(data, false); }},
    {"File", [](const TempDir& d) { return std::make_unique<FileStream>(d.File("rw.bin"), FileMode::CreateNew); },
     [](const TempDir& d, const Bytes& data) {
         WriteFile(d.File("ro.bin"), data);
         return std::make_unique<FileStream>(d.File("ro.bin"), FileMode::Open, FileAccess::Read);
     }},
    // Unbuffered and tiny-buffer files take the direct and the buffer-refill paths.
    {"FileUnbuffered",
     [](const TempDir& d) {
         return std::make_unique<FileStream>(d.File("rw.bin"), FileMode::CreateNew, FileAccess::ReadWrite, 0);
     },
     [](const TempDir& d, const Bytes& data) {
         WriteFile(d.File("ro.bin"), data);
         return std::make_unique<FileStream>(d.File("ro.bin"), FileMode::Open, FileAccess::Read, 0);
     }},
    {"FileTinyBuffer",
     [](const TempDir& d) {
         return std::make_unique<FileStream>(d.File("rw.bin"), FileMode::CreateNew, FileAccess::ReadWrite, 5);
     },
     [](const TempDir& d, const Bytes& data) {
         WriteFile(d.File("ro.bin"), data);
         return std::make_unique<FileStream>(d.File("ro.bin"), FileMode::Open, FileAccess::Read, 5);
     }},
};

// googletest finds this by argument-dependent lookup and prints the kind's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const StreamKind& kind, std::ostream* os) { *os << kind.name; }

class StreamContractTest : public testing::TestWithParam<StreamKind> {
protected:
    // Outlives the streams, which are local to the test bodies, so files are closed before the
    // directory is removed.
    TempDir dir;
};

TEST_P(StreamContractTest, WriteSeekReadAndEnd) {
    auto s = GetParam().makeReadWrite(dir);
    EXPECT_TRUE(s->canRead() && s->canWrite() && s->canSeek());
    s->Write(B("hello world"));
    EXPECT_EQ(s->position(), 11);
    EXPECT_EQ(s->length(), 11);
    EXPECT_EQ(s->Seek(-5, SeekOrigin::End), 6);
    std::uint8_t buf[16];
    EXPECT_EQ(s->Read(std::span(buf, 16)), 5u);
    EXPECT_EQ(Bytes(buf, buf + 5), B("world"));
    EXPECT_EQ(s->Read(std::span(buf, 16)), 0u);
    EXPECT_EQ(s->ReadByte(), -1);
    EXPECT_EQ(s->Seek(-11, SeekOrigin::Current), 0);
    s->Write(B("J"));
    s->setPosition(0);
    EXPECT_EQ(ReadAll(*s), B("Jello world"));
    // Two bytes are left from here, one fewer than ReadExactly is asked for, so it must throw
    // rather than return with part of the data.
    s->setPosition(9);
    std::uint8_t three[3];
    EXPECT_THROW(s->ReadExactly(three), EndOfStreamError);
}

TEST_P(StreamContractTest, GapsAndRegrownTailsReadAsZeros) {
    auto s = GetParam().makeReadWrite(dir);
    s->Write(B("abcdef"));
    s->setPosition(0);
    EXPECT_EQ(s->ReadByte(), 'a') << "also fills a file stream's read buffer, which must not go stale";
    s->setPosition(5);
    s->setLength(2);
    EXPECT_EQ(s->position(), 2) << "position is pulled back to the new end";
    // Growing again from 2 to 4 must not bring back the old 'c' and 'd'; the regrown bytes read as
    // zeros.
    s->setLength(4);
    s->setPosition(0);
    EXPECT_EQ(ReadAll(*s), (Bytes{'a', 'b', 0, 0}));
    // This moves to 4 + 3 = 7. The one-byte write there makes the length 8 and leaves bytes 4 to 6
    // as zeros.
    s->Seek(3, SeekOrigin::End);
    EXPECT_EQ(s->length(), 4) << "seeking past the end does not grow the stream";
    s->Write(B("x"));
    EXPECT_EQ(s->length(), 8);
    s->setPosition(0);
    EXPECT_EQ(ReadAll(*s), (Bytes{'a', 'b', 0, 0, 0, 0, 0, 'x'}));
    s->setPosition(100);
    EXPECT_EQ(s->Read(std::span<std::uint8_t>()), 0u);
    EXPECT_EQ(s->ReadByte(), -1);
}

TEST_P(StreamContractTest, OutOfRangePositionsAreRejected) {
    auto s = GetParam().makeReadWrite(dir);
    s->Write(B("abc"));
    EXPECT_THROW(s->setPosition(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(s->setLength(-1), ArgumentOutOfRangeError);
    // The length is 3, so -4 from the end lands at -1. Seek reports a target before the start as
    // IOError, while setPosition treats a negative value as a bad argument.
    EXPECT_THROW(s->Seek(-4, SeekOrigin::End), IOError);
    EXPECT_THROW(s->Seek(-1, SeekOrigin::Begin), IOError);
    EXPECT_EQ(s->position(), 3) << "failed seeks leave the position alone";
}

TEST_P(StreamContractTest, ReadOnlyStreamRefusesWrites) {
    auto s = GetParam().makeReadOnly(dir, B("data"));
    EXPECT_TRUE(s->canRead());
    EXPECT_FALSE(s->canWrite());
    EXPECT_THROW(s->Write(B("x")), NotSupportedError);
    EXPECT_THROW(s->WriteByte(1), NotSupportedError);
    EXPECT_THROW(s->setLength(1), NotSupportedError);
    EXPECT_EQ(ReadAll(*s), B("data"));
}

TEST_P(StreamContractTest, EverythingFailsAfterDispose) {
    auto s = GetParam().makeReadWrite(dir);
    s->Write(B("abc"));
    s->Dispose();
    s->Dispose();
    EXPECT_FALSE(s->canRead() || s->canWrite() || s->canSeek());
    std::uint8_t b[1];
    const std::function<void()> ops[] = {
        [&] { s->Read(b); },        [&] { s->Write(B("x")); },    [&] { s->Seek(0, SeekOrigin::Begin); },
        [&] { (void)s->length(); }, [&] { (void)s->position(); }, [&] { s->setPosition(0); },
        [&] { s->setLength(0); },
    };
    for (const auto& op : ops)
        EXPECT_THROW(op(), ObjectDisposedError);
}

// Random operations checked against a plain vector: catches buffer state
// going stale across switches between reading, writing and seeking.
TEST_P(StreamContractTest, AgreesWithAModelUnderRandomOperations) {
    auto s = GetParam().makeReadWrite(dir);
    Bytes model;
    std::int64_t pos = 0;
    std::mt19937 rng(1234);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int step = 0; step < 3000; ++step) {
        switch (uniform(0, 4)) {
        case 0:
        case 1: { // write
            // Zero is left out of the written values, so written bytes can be told from the zeros
            // that fill a gap.
            Bytes data(static_cast<std::size_t>(uniform(0, 12)));
            for (auto& b : data)
                b = static_cast<std::uint8_t>(uniform(1, 255));
            s->Write(data);
            std::size_t end = static_cast<std::size_t>(pos) + data.size();
            // Only a write with data grows the model. With 4 bytes, position 7 and 2 bytes to
            // write, it becomes 9 long with zeros at 4 to 6.
            if (!data.empty() && end > model.size()) model.resize(end, 0);
            std::copy(data.begin(), data.end(), model.begin() + pos);
            pos = static_cast<std::int64_t>(data.empty() ? static_cast<std::size_t>(pos) : end);
            break;
        }
        case 2: { // read
            Bytes buf(static_cast<std::size_t>(uniform(0, 12)));
            std::size_t n = s->Read(buf);
            std::size_t expected = pos >= static_cast<std::int64_t>(model.size())
                                       ? 0
                                       : std::min(buf.size(), model.size() - static_cast<std::size_t>(pos));
            // Read may return fewer bytes than are available, but 0 is accepted only at the end or
            // for an empty buffer. The model then moves by what was really read.
            ASSERT_LE(n, expected) << "step " << step;
            ASSERT_TRUE(n > 0 || expected == 0 || buf.empty()) << "step " << step;
            ASSERT_TRUE(std::equal(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(n), model.begin() + pos))
                << "step " << step;
            pos += static_cast<std::int64_t>(n);
            break;
        }
        case 3: // seek
            pos = uniform(0, static_cast<int>(model.size()) + 8);
            s->setPosition(pos);
            break;
        default: // resize now and then
            // One step in five gets here and one in six of those resizes, about 100 of the 3000
            // steps. Frequent cuts would keep the stream short.
            if (uniform(0, 5) == 0) {
                std::int64_t len = uniform(0, static_cast<int>(model.size()) + 8);
                s->setLength(len);
                model.resize(static_cast<std::size_t>(len), 0);
                pos = std::min(pos, len);
            }
        }
        ASSERT_EQ(s->position(), pos) << "step " << step;
        ASSERT_EQ(s->length(), static_cast<std::int64_t>(model.size())) << "step " << step;
    }
    s->setPosition(0);
    EXPECT_EQ(ReadAll(*s), model);
}

// Runs the six shared tests once for each of the four kinds, 24 in all, with names that end in the
// kind, such as /Memory.
INSTANTIATE_TEST_SUITE_P(Kinds, StreamContractTest, testing::ValuesIn(Kinds),
                         [](const testing::TestParamInfo<StreamKind>& info) { return info.param.name; });

// --- MemoryStream specifics --------------------------------------------------

TEST(MemoryStreamTest, FixedBufferIsWrittenInPlaceAndCannotGrow) {
    std::uint8_t storage[4] = {'a', 'b', 'c', 'd'};
    MemoryStream s{std::span<std::uint8_t>(storage)};
    EXPECT_EQ(s.length(), 4);
    s.Write(B("XY"));
    EXPECT_EQ(storage[0], 'X');
    try {
        // The position is 2, so three more bytes would end at 5, past the 4 bytes of storage. The
        // message is checked too, hence the try block.
        s.Write(B("123"));
        ADD_FAILURE() << "grew a fixed stream";
    } catch (const NotSupportedError& e) {
        EXPECT_STREQ(e.what(), "Memory stream is not expandable.");
    }
    EXPECT_THROW(s.setLength(5), NotSupportedError);
    EXPECT_THROW(s.setCapacity(8), NotSupportedError);
    s.setLength(3); // shrinking within the buffer is fine
    EXPECT_EQ(s.ToArray(), B("XYc"));
}

TEST(MemoryStreamTest, BufferViewsCapacityAndDisposal) {
    MemoryStream s(16);
    EXPECT_EQ(s.capacity(), 16);
    EXPECT_EQ(s.length(), 0);
    s.Write(B("payload"));
    EXPECT_EQ(Bytes(s.GetBuffer().begin(), s.GetBuffer().end()), B("payload"));
    EXPECT_THROW(s.setCapacity(3), ArgumentOutOfRangeError);
    // Cuts the capacity to exactly the 7 bytes in use, so the next one-byte write has to grow the
    // buffer.
    s.setCapacity(7);
    EXPECT_EQ(s.capacity(), 7);
    s.Write(B("!"));
    EXPECT_GE(s.capacity(), 8);
    MemoryStream copy;
    s.WriteTo(copy);
    EXPECT_EQ(copy.ToArray(), B("payload!"));
    s.Dispose();
    EXPECT_EQ(s.ToArray(), B("payload!")) << "the bytes stay available after Dispose";
    EXPECT_THROW(s.GetBuffer(), ObjectDisposedError);
}

TEST(MemoryStreamTest, ReadOnlyViewOverConstBytes) {
    const Bytes data = B("const");
    // A span of const bytes gives a stream that cannot write, unlike the span of plain bytes in
    // the fixed-buffer test.
    MemoryStream s{std::span<const std::uint8_t>(data)};
    EXPECT_FALSE(s.canWrite());
    EXPECT_THROW(s.Write(B("x")), NotSupportedError);
    EXPECT_EQ(ReadAll(s), data);
}

// --- FileStream specifics ----------------------------------------------------

class FileStreamTest : public testing::Test {
protected:
    TempDir dir;
    // Must be declared after dir, because members are initialised in order of declaration. It is
    // only a name; no file exists until a test makes one.
    std::string path = dir.File("f.bin");

    // Opens the file separately, so it sees only what the stream under test has passed on, not
    // what is still in its buffer.
    Bytes Contents() {
        FileStream f(path, FileMode::Open, FileAccess::Read);
        return ReadAll(f);
    }
    // Joins the error's kind and message so that one comparison checks both. Only Exception and
    // its subclasses are caught; anything else reaches googletest.
    static std::string ErrorText(const std::function<void()>& f) {
        try {
            f();
        } catch (const Exception& e) {
            return std::string(e.kindName()) + ": " + e.what();
        }
        return "no error";
    }
};

TEST_F(FileStreamTest, OpenModes) {
    EXPECT_EQ(ErrorText([&] { FileStream(path, FileMode::Open); }), "IOError: Could not find file '" + path + "'.");
    EXPECT_EQ(ErrorText([&] { FileStream(path, FileMode::Truncate); }), "IOError: Could not find file '" + path + "'.");
    WriteFile(path, B("abc"));
    EXPECT_EQ(ErrorText([&] { FileStream(path, FileMode::CreateNew); }),
              "IOError: The file '" + path + "' already exists.");
    {
        FileStream f(path, FileMode::OpenOrCreate);
        EXPECT_EQ(f.length(), 3);
        EXPECT_EQ(f.position(), 0);
    }
    {
        FileStream f(path, FileMode::Append);
        EXPECT_FALSE(f.canRead());
        EXPECT_EQ(f.position(), 3);
        f.Write(B("de"));
        // In append mode the bytes that were there at opening are out of reach: 0 and 2 lie below
        // the old end of 3, while position 4 is inside the new part and may be overwritten.
        EXPECT_THROW(f.Seek(0, SeekOrigin::Begin), IOError);
        EXPECT_THROW(f.setLength(2), IOError);
        f.setPosition(4);
        f.Write(B("E"));
    }
    EXPECT_EQ(Contents(), B("abcdE"));
    {
        FileStream f(path, FileMode::Truncate, FileAccess::Write);
        EXPECT_EQ(f.length(), 0);
    }
    WriteFile(path, B("xyz"));
    {
        FileStream f(path, FileMode::Create);
        EXPECT_EQ(f.length(), 0);
    }
    {
        FileStream f(dir.File("new.bin"), FileMode::OpenOrCreate);
        EXPECT_EQ(f.length(), 0);
    }
}

TEST_F(FileStreamTest, InvalidArgumentsAndPaths) {
    const std::pair<FileMode, FileAccess> invalid[] = {
        {FileMode::Create, FileAccess::Read},      {FileMode::CreateNew, FileAccess::Read},
        {FileMode::Truncate, FileAccess::Read},    {FileMode::Append, FileAccess::Read},
        {FileMode::Append, FileAccess::ReadWrite},
    };
    for (auto [mode, access] : invalid) {
        try {
            FileStream f(path, mode, access);
            ADD_FAILURE() << "accepted mode " << static_cast<int>(mode);
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.paramName(), "access");
        }
    }
    EXPECT_FALSE(fs::exists(path)) << "a rejected combination creates nothing";
    EXPECT_THROW(FileStream("", FileMode::Open), ArgumentError);
    // The explicit length keeps the NUL in the path; a C call would stop at it and see just "a".
    EXPECT_THROW(FileStream(std::string("a\0b", 3), FileMode::OpenOrCreate), ArgumentError);
    EXPECT_EQ(ErrorText([&] { FileStream(dir.File("missing/x.bin"), FileMode::Create); }),
              "IOError: Could not find file '" + dir.File("missing/x.bin") + "'.");
}

TEST_F(FileStreamTest, AccessLimitsOperations) {
    WriteFile(path, B("abc"));
    FileStream w(path, FileMode::Open, FileAccess::Write);
    std::uint8_t b[1];
    EXPECT_THROW(w.Read(b), NotSupportedError);
    // The write-only stream is still open, so two streams may hold the same file at once.
    FileStream r(path, FileMode::Open, FileAccess::Read);
    EXPECT_THROW(r.Write(B("x")), NotSupportedError);
    EXPECT_EQ(r.ReadByte(), 'a');
}

TEST_F(FileStreamTest, BufferedBytesReachTheFileOnFlushAndDispose) {
    FileStream f(path, FileMode::CreateNew);
    f.Write(B("buffered"));
    EXPECT_EQ(f.length(), 8) << "length counts bytes still in the buffer";
    EXPECT_EQ(Contents(), Bytes{}) << "small writes wait in the buffer";
    f.Flush();
    EXPECT_EQ(Contents(), B("buffered"));
    f.Write(B("+durable"));
    f.Flush(true);
    EXPECT_EQ(Contents(), B("buffered+durable"));
    f.Write(B("!"));
    f.Dispose();
    EXPECT_EQ(Contents(), B("buffered+durable!"));
    EXPECT_THROW(f.Flush(true), ObjectDisposedError);
}

TEST_F(FileStreamTest, DestructorWritesPendingBytes) {
    {
        FileStream f(path, FileMode::CreateNew);
        f.Write(B("tail"));
    }
    EXPECT_EQ(Contents(), B("tail"));
}

TEST_F(FileStreamTest, UnseekableFileStillReadsAndWrites) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Read-write on a FIFO does not block waiting for a peer.
    FileStream f(path, FileMode::Open, FileAccess::ReadWrite);
    EXPECT_FALSE(f.canSeek());
    f.Write(B("pipe"));
    // The bytes must be in the pipe before the read, which would block on an empty FIFO while a
    // writer is open.
    f.Flush();
    std::uint8_t buf[4];
    f.ReadExactly(buf);
    EXPECT_EQ(Bytes(buf, buf + 4), B("pipe"));
    EXPECT_THROW(f.Seek(0, SeekOrigin::Begin), NotSupportedError);
    EXPECT_THROW((void)f.length(), NotSupportedError);
    EXPECT_THROW((void)f.position(), NotSupportedError);
    EXPECT_THROW(f.setLength(0), NotSupportedError);
}

TEST_F(FileStreamTest, DirectoryIsRefused) {
    // rfind from position 0 finds the text only at the very start, so this tests the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(
        ErrorText([&] { FileStream(dir.File("."), FileMode::Open, FileAccess::Read); }).rfind("IOError: Access", 0),
        0u);
}

} // namespace
