/*
 * Runs a file-writing logger against a real folder and checks the exact lines, file names and
 * leftovers on disk. The fixture supplies a hand-driven clock and a fixed time zone, so that
 * expected time stamps and file names can be spelled out literally. Tests that need a live engine
 * call Play() before starting the writer, because a start without it is expected to do nothing.
 * Stop() only asks the writer to end, so the tests call JoinWithin() before they read the files.
 */
#include "core/logging/FileLogger.h"

#include "LoggingFixture.h"
#include "engine/base/TimeZone.h"
#include "engine/platform/VirtualClock.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace Vellgate::Core::Logging::Testing {
namespace {

namespace fs = std::filesystem;
using Engine::DateTime;
using Engine::DateTimeKind;

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    // A last line without a newline still counts, and a missing file gives an empty list. Binary
    // mode keeps any carriage return in the line, where an exact comparison would fail on it.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    // directory_iterator throws on a missing folder, so that case yields an empty list instead.
    if (!fs::exists(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Directory iteration has no defined order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Joins the writer, or ends the test process when it has not stopped in
// time: a writer that never stops must fail the run, not hang it.
void JoinWithin(FileLogger& writer, std::chrono::seconds limit = std::chrono::seconds(60)) {
    // The helper thread shares ownership of the promise, because it may still be leaving
    // set_value() after this function has returned.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([&writer, done] {
        writer.Join();
        done->set_value();
    }).detach();
    if (finished.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << "the log writer did not stop within " << limit.count() << " s";
        // _Exit runs no destructors, so the writer is not destroyed while the detached thread is
        // still joining it. It need not flush stdio either, hence the explicit flush to keep the
        // failure message.
        std::fflush(nullptr);
        std::_Exit(1);
    }
}

class FileLoggerTest : public LoggingTest {
protected:
    void SetUp() override {
        LoggingTest::SetUp();
        // With a zero offset the expected times do not depend on the machine's zone.
        Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::Zero));
        // 2024-03-05 14:03:07.0412 local (= UTC here).
        const auto start = DateTime(2024, 3, 5, 14, 3, 7, DateTimeKind::Utc).ticks() + 412'000;
        // Each writer from MakeLogger shares this clock, so advancing it also affects writers that
        // already exist.
        _clock = std::make_shared<Engine::VirtualClock>(DateTime(start, DateTimeKind::Utc));
        _folder = _root / "cache";
        _shop = Log::Create("Shop");
    }
    void TearDown() override {
        // Destroys the engine before the time zone and the base fixture are undone. Tests that
        // never called Play() hold null here, which reset() accepts.
        _runtime.reset();
        Engine::TimeZone::Reset();
        LoggingTest::TearDown();
    }
    void Play() { _runtime = std::make_unique<Engine::Runtime>(); }
    std::unique_ptr<FileLogger> MakeLogger(LogLevel level = LogLevel::Info) {
        return std::make_unique<FileLogger>(level, _folder, _clock);
    }

    std::shared_ptr<Engine::VirtualClock> _clock;
    fs::path _folder;
    std::shared_ptr<Log> _shop;
    std::unique_ptr<Engine::Runtime> _runtime;
};

TEST_F(FileLoggerTest, WritesOneLinePerMessageAtOrAboveItsLevel) {
    Play();
    auto writer = MakeLogger(LogLevel::Info);
    writer->Start();
    _shop->Verbose("too quiet");
    _shop->Info("opened");
    // Logs from a second thread, joined at once so that the order of the three lines stays fixed.
    std::thread([this] { _shop->Error("message"); }).join();
    Log::Create("StateMachine", "Camera")->Warning("with suffix");
    writer->Stop();
    JoinWithin(*writer);

    EXPECT_EQ(writer->currentFile(), _folder / "log-2024.03.05-14.03.07.log");
    EXPECT_EQ(ReadLines(writer->currentFile()), (std::vector<std::string>{
                                                    "14:03:07:0412 Info [Shop] opened",
                                                    "14:03:07:0412 Error [Shop] message",
                                                    "14:03:07:0412 Warning [StateMachine:Camera] with suffix",
                                                }));
    EXPECT_FALSE(writer->running());
}

TEST_F(FileLoggerTest, MessagesAfterStopAreIgnored) {
    Play();
    auto writer = MakeLogger();
    writer->Start();
    _shop->Info("kept");
    writer->Stop();
    // The writer may still be draining here, whereas the later message comes after it has ended;
    // both must be dropped.
    _shop->Info("dropped");
    JoinWithin(*writer);
    _shop->Info("dropped too");
    EXPECT_EQ(ReadLines(writer->currentFile()), (std::vector<std::string>{"14:03:07:0412 Info [Shop] kept"}));
}

TEST_F(FileLoggerTest, DoesNothingWhileTheEngineIsNotRunning) {
    auto writer = MakeLogger();
    writer->Start();
    _shop->Error("nobody listens");
    EXPECT_FALSE(writer->running());
    EXPECT_TRUE(writer->currentFile().empty());
    // Neither building nor starting the writer may create the folder when the engine is not
    // running.
    EXPECT_FALSE(fs::exists(_folder));
}

// ---- rotation ----

struct RotationCase {
    // Becomes the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    int oldLogs;
    int expectDeleted; // the oldest ones
};

class FileLoggerRotationTest : public FileLoggerTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(FileLoggerRotationTest, KeepsTheNewestOwnFilesAndNothingElse) {
    const auto& c = GetParam();
    fs::create_directories(_folder);
    // A day in the past keeps all prepared files older than the one the writer creates now.
    const auto base = fs::file_time_type::clock::now() - std::chrono::hours(24);
    std::vector<std::string> old;
    for (int i = 0; i < c.oldLogs; ++i) {
        // Names sort opposite to their ages: age, not name, must decide.
        auto name = "log-2023.01.0" + std::to_string(9 - i) + "-00.00.00.log";
        // The temporary stream closes at the end of this statement. If it were still open, the
        // later flush could overwrite the time set next.
        std::ofstream(_folder / name) << "old " << i;
        fs::last_write_time(_folder / name, base + std::chrono::minutes(i));
        old.push_back(name);
    }
    // Other programs' files, older than all of ours.
    for (const char* foreign : {"other.log", "notes.txt", "log-.txt"}) {
        // Each name misses part of the log pattern: the prefix, the extension, or both.
        std::ofstream(_folder / foreign) << "foreign";
        fs::last_write_time(_folder / foreign, base - std::chrono::hours(1));
    }
    // Fits the pattern by name but is a directory, so it must survive.
    fs::create_directory(_folder / "log-folder.log");

    Play();
    auto writer = MakeLogger();
    // No message is logged: starting and stopping alone must create the new file and rotate the
    // old ones.
    writer->Start();
    writer->Stop();
    JoinWithin(*writer);

    std::vector<std::string> expected = {"log-.txt", "log-2024.03.05-14.03.07.log", "log-folder.log", "notes.txt",
                                         "other.log"};
    // old runs from oldest to newest, so the survivors are its tail. With 7 old files and 3
    // deleted, indices 3 to 6 stay, which are days 06 down to 03.
    for (int i = c.expectDeleted; i < c.oldLogs; ++i)
        expected.push_back(old[static_cast<std::size_t>(i)]);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(_folder), expected);
}

// Five own files remain at most, counting the new one: 7 old files lose 3, 5 lose 1, and 4 lose
// none.
INSTANTIATE_TEST_SUITE_P(Folders, FileLoggerRotationTest,
                         ::testing::Values(RotationCase{"SevenOld", 7, 3}, RotationCase{"FiveOld", 5, 1},
                                           RotationCase{"FourOld", 4, 0}, RotationCase{"None", 0, 0}),
                         [](const auto& info) { return info.param.name; });

// ---- start, stop, restart ----

TEST_F(FileLoggerTest, StartWhileRunningKeepsOneWriterAndStartAfterEndMakesANewFile) {
    Play();
    auto writer = MakeLogger();
    writer->Start();
    const auto first = writer->currentFile();
    // Moves the clock to 14:03:12, so a second start that was not ignored would show up as a
    // different file name.
    _clock->AdvanceSeconds(5);
    writer->Start(); // still running: ignored
    _shop->Info("once");
    EXPECT_EQ(writer->currentFile(), first);
    writer->Stop();
    JoinWithin(*writer);

    writer->Start();
    _shop->Info("second file");
    writer->Stop();
    JoinWithin(*writer);

    EXPECT_EQ(FileNames(_folder),
              (std::vector<std::string>{"log-2024.03.05-14.03.07.log", "log-2024.03.05-14.03.12.log"}));
    EXPECT_EQ(ReadLines(first),
              (std::vector<std::string>{"14:03:12:0412 Info [Shop] once"})); // message time, not start time
    EXPECT_EQ(ReadLines(writer->currentFile()), (std::vector<std::string>{"14:03:12:0412 Info [Shop] second file"}));
}

TEST_F(FileLoggerTest, RestartDuringTheLastDrainLosesNothing) {
    struct Case {
        const char* name;
        double advance; // seconds between the two starts
        std::size_t files;
    } cases[] = {{"SameSecondSharesTheFile", 0.0, 1}, {"LaterSecondGetsItsOwnFile", 1.0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases start from an empty folder, since the file count is checked.
        fs::remove_all(_folder);
        Play();
        auto writer = MakeLogger();
        writer->Start();
        for (int i = 0; i < 5000; ++i)
            _shop->Info("a" + std::to_string(i));
        writer->Stop(); // the writer may still be draining when the next start comes
        _clock->AdvanceSeconds(c.advance);
        writer->Start();
        for (int i = 0; i < 5000; ++i)
            _shop->Info("b" + std::to_string(i));
        writer->Stop();
        JoinWithin(*writer);

        std::vector<std::string> all;
        // Sorted names put the earlier second first, so the "a" lines precede the "b" lines even
        // when they are in two files. In the one-file case the second start must append, or the
        // "a" lines would be lost.
        for (const auto& name : FileNames(_folder)) {
            for (auto& line : ReadLines(_folder / name))
                all.push_back(line.substr(line.rfind(' ') + 1));
        }
        EXPECT_EQ(FileNames(_folder).size(), c.files);
        ASSERT_EQ(all.size(), 10000u);
        for (int i = 0; i < 5000; ++i) {
            ASSERT_EQ(all[static_cast<std::size_t>(i)], "a" + std::to_string(i));
            ASSERT_EQ(all[static_cast<std::size_t>(5000 + i)], "b" + std::to_string(i));
        }
        // Play() builds the new runtime before its assignment releases the old one, so without
        // this reset two would exist at once in the next round.
        _runtime.reset();
    }
}

TEST_F(FileLoggerTest, FileErrorEndsTheWriterAndLoggingGoesOn) {
    fs::create_directories(_root);
    // A regular file occupies the folder's path, so the folder cannot be created.
    std::ofstream(_root / "cache") << "a file where the folder should be";
    Play();
    auto writer = MakeLogger();
    writer->Start();
    // No Stop() comes first: the error alone must end the writer.
    JoinWithin(*writer);
    EXPECT_FALSE(writer->running());
    auto e = entries();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.back().type, Engine::LogType::Error);
    // rfind with position 0 matches only at the start, so this is a prefix test; the text after it
    // is not compared.
    EXPECT_EQ(e.back().message.rfind("[FileLogger] Log file writer stopped: ", 0), 0u) << e.back().message;

    ClearEntries();
    _shop->Info("console still works");
    ASSERT_EQ(entries().size(), 1u);
    // A later start may try again.
    fs::remove(_root / "cache");
    writer->Start();
    EXPECT_TRUE(writer->running());
    writer->Stop();
    JoinWithin(*writer);
    EXPECT_TRUE(fs::exists(writer->currentFile()));
}

// ---- a burst from several threads ----

TEST_F(FileLoggerTest, BurstFromFourThreadsIsWrittenOnceInPerThreadOrder) {
    constexpr int Threads = 4;
    constexpr int PerThread = 25'000;
    Play();
    auto writer = MakeLogger(LogLevel::Info);
    writer->Start();
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([t] {
                auto log = Log::Create("T" + std::to_string(t));
                for (int i = 0; i < PerThread; ++i)
                    log->Info(std::to_string(i));
            });
        }
        for (auto& th : threads)
            th.join();
    }
    writer->Stop();
    JoinWithin(*writer);

    std::vector<int> next(Threads, 0);
    std::size_t count = 0;
    for (const auto& line : ReadLines(writer->currentFile())) {
        // "HH:mm:ss:ffff Info [Tn] i"
        const auto open = line.find("[T");
        ASSERT_NE(open, std::string::npos) << line;
        // Reads a single digit, so Threads must not exceed 10. In "[T2] 17" the digit is 2 past
        // the bracket and the number starts 5 past it.
        const int t = line[open + 2] - '0';
        ASSERT_TRUE(t >= 0 && t < Threads) << line;
        const int i = std::stoi(line.substr(open + 5));
        // next holds the number due from each thread. Threads may interleave freely, but a lost,
        // repeated or swapped line within one thread breaks its sequence.
        ASSERT_EQ(i, next[static_cast<std::size_t>(t)]) << "thread " << t << " out of order or repeated";
        ++next[static_cast<std::size_t>(t)];
        ++count;
    }
    EXPECT_EQ(count, static_cast<std::size_t>(Threads * PerThread));
    // The total of 100,000 could hide a shortfall in one thread, so each is checked for its full
    // 25,000.
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(next[static_cast<std::size_t>(t)], PerThread);
}

} // namespace
} // namespace Vellgate::Core::Logging::Testing
