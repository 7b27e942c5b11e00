/*
 * Writes log messages to a file on a background thread. Start creates a Session, subscribes it to
 * the log and launches its thread; the handler formats each accepted message on the logging thread
 * and queues it, and Run takes the queue in batches and writes them. Stop only requests the end,
 * and Join waits for it. A restart links the new session to the old one, so their writers run one
 * after the other. Where both locks are held, _mutex is taken before the session's mutex.
 */
#include "core/logging/FileLogger.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Application.h"
#include "engine/platform/MachineClock.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace Vellgate::Core::Logging {

namespace fs = std::filesystem;

namespace {

bool IsOwnLogFile(const fs::directory_entry& entry) {
    std::error_code ec;
    // With the error code overload, an entry whose status cannot be read is skipped instead of
    // throwing.
    if (!entry.is_regular_file(ec)) return false;
    const std::string name = entry.path().filename().string();
    // Prefix and suffix take 8 characters, so "log-.log" is refused. The middle is not parsed:
    // "log-a.log" counts as ours.
    return name.size() > 8 && name.starts_with("log-") && name.ends_with(".log");
}

// Leaves room for the file about to be made: at most MaxLogFiles - 1 of our
// own files stay, the newest by last write time (name breaks ties so the
// choice does not depend on the listing order).
void RemoveOldLogs(const fs::path& folder) {
    struct Old {
        fs::file_time_type time;
        fs::path path;
    };
    std::vector<Old> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!IsOwnLogFile(entry)) continue;
        files.push_back({entry.last_write_time(), entry.path()});
    }
    if (files.size() < static_cast<std::size_t>(FileLogger::MaxLogFiles)) return;
    std::sort(files.begin(), files.end(),
              [](const Old& a, const Old& b) { return a.time != b.time ? a.time < b.time : a.path < b.path; });
    const std::size_t keep = FileLogger::MaxLogFiles - 1;
    // Files are sorted oldest first. With a limit of 10 and 12 files found, keep is 9 and indexes
    // 0 to 2 are removed, leaving 9.
    for (std::size_t i = 0; i + keep < files.size(); ++i)
        fs::remove(files[i].path);
}

} // namespace

const std::shared_ptr<Log> FileLogger::_log = Log::Create("FileLogger");

// One run of the writer. Its thread must be joined before the session is destroyed, because
// destroying a joinable std::thread terminates the program.
struct FileLogger::Session {
    std::mutex mutex; // guards queue, signalled, stopRequested, accepting
    std::condition_variable wake;
    std::vector<std::string> queue;
    bool signalled = true; // the wake signal is created set
    bool stopRequested = false;
    bool accepting = true;
    std::atomic<bool> alive{true};
    fs::path folder;
    // Set before the thread starts and not changed afterwards, so the next session can compare it
    // without this session's mutex.
    fs::path file;
    std::shared_ptr<Session> previous;
    Engine::Subscription subscription;
    std::thread thread;

    void Run();
    void Enqueue(std::string line) {
        {
            std::lock_guard lock(mutex);
            if (!accepting) return;
            queue.push_back(std::move(line));
            signalled = true;
        }
        wake.notify_one();
    }
};

void FileLogger::Session::Run() {
    bool append = false;
    if (previous) {
        // The previous writer may still be draining; it must have closed its
        // file before this one is opened, which could be the same file.
        if (previous->thread.joinable()) previous->thread.join();
        // File names go down to the second, so a restart within the same second gets the same
        // name; appending then keeps the earlier lines.
        append = previous->file == file;
        previous.reset();
    }
    std::string failure;
    try {
        fs::create_directories(folder);
        if (!append) RemoveOldLogs(folder);
        std::ofstream out(file, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
        if (!out) throw Engine::IOError("Cannot create log file " + file.string());
        std::vector<std::string> batch;
        for (;;) {
            bool stop;
            {
                std::unique_lock lock(mutex);
                // The flag remembers a line queued while the writer was busy, when a bare
                // notification would be lost. As it starts set, the first pass does not wait.
                wake.wait(lock, [this] { return signalled || stopRequested; });
                signalled = false;
                // Swapping keeps the lock short: file writes happen outside it, and the queue gets
                // back the cleared batch. Reading stopRequested under the same lock ensures that
                // the last batch holds every accepted line.
                batch.swap(queue);
                stop = stopRequested;
            }
            for (const auto& line : batch) {
                out.write(line.data(), static_cast<std::streamsize>(line.size()));
                out.put('\n');
            }
            out.flush();
            if (!out) throw Engine::IOError("Cannot write log file " + file.string());
            batch.clear();
            if (stop) break; // accepting went false with stopRequested: nothing can follow
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    {
        std::lock_guard lock(mutex);
        // After a write failure this is still true; clearing it stops Enqueue from filling a queue
        // that no one drains.
        accepting = false;
        queue.clear();
    }
    // Done before the error below is logged, so that message is not sent to this finished session.
    subscription.Unsubscribe();
    alive.store(false);
    if (!failure.empty()) _log->Error("Log file writer stopped: " + failure);
}

FileLogger::FileLogger(LogLevel level, fs::path logPath, std::shared_ptr<const Engine::IClock> clock)
    : _level(level), _logPath(std::move(logPath)), _clock(std::move(clock)) {
    if (!_clock) _clock = std::make_shared<Engine::MachineClock>();
}

FileLogger::~FileLogger() {
    // Stop must come first: without a request or a failure the writer does not end, and Join would
    // block.
    Stop();
    Join();
}

void FileLogger::Start() {
    if (!Engine::Application::isPlaying()) return;
    std::lock_guard guard(_mutex);
    if (_current && _current->alive.load()) {
        std::lock_guard lock(_current->mutex);
        // A session that is still draining after Stop does not count as running, so a new one is
        // started behind it.
        if (!_current->stopRequested) return;
    }
    auto session = std::make_shared<Session>();
    session->folder = _logPath;
    session->file = _logPath / Engine::Format("log-{0:yyyy.MM.dd-HH.mm.ss}.log", _clock->localNow());
    // Also keeps the old session alive until the new writer has joined its thread, even if that
    // thread has already finished.
    session->previous = _current;

    // Subscribed before the thread runs, so nothing logged after Start
    // returns is missed while the writer is still preparing its file.
    std::weak_ptr<Session> weak = session;
    const LogLevel minimum = _level;
    std::shared_ptr<const Engine::IClock> clock = _clock;
    session->subscription = Log::messageLogged().Subscribe(
        [weak, minimum, clock](LogLevel level, const std::string& tag, std::string_view message) {
            if (level < minimum) return;
            auto s = weak.lock();
            if (!s) return;
            // Formatted here so that the time is that of the message, not of the write, and the
            // viewed text is copied before the caller's buffer can go.
            s->Enqueue(Engine::Format("{0:HH:mm:ss:ffff} {1} [{2}] {3}", clock->localNow(), LogLevelName(level), tag,
                                      message));
        });
    // A raw pointer is enough, since _current or the next session's previous holds the session
    // until the join.
    Session* raw = session.get();
    session->thread = std::thread([raw] { raw->Run(); });
    _current = std::move(session);
}

void FileLogger::Stop() {
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(_mutex);
        session = _current;
    }
    if (!session) return;
    {
        std::lock_guard lock(session->mutex);
        session->stopRequested = true;
        session->accepting = false;
    }
    session->wake.notify_one();
}

// Does not request a stop itself. _mutex is released before waiting, so Stop can still be called
// meanwhile; on the writer's own thread it returns at once, as a thread cannot join itself.
void FileLogger::Join() {
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(_mutex);
        session = _current;
    }
    // The latest writer joins its predecessor before it opens its file, so
    // joining the latest waits for them all.
    if (session && session->thread.joinable() && session->thread.get_id() != std::this_thread::get_id())
        session->thread.join();
}

// Turns false as soon as Stop is called, even while queued lines are still being written.
bool FileLogger::running() const {
    std::lock_guard guard(_mutex);
    if (!_current || !_current->alive.load()) return false;
    std::lock_guard lock(_current->mutex);
    return _current->accepting;
}

// The path is known from Start on, possibly before the file exists, and remains after Stop; it is
// empty before the first Start.
fs::path FileLogger::currentFile() const {
    std::lock_guard guard(_mutex);
    return _current ? _current->file : fs::path();
}

fs::path FileLogger::DefaultCachePath() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative or empty value is ignored. With HOME=/home/u the result is then
    // /home/u/.cache/vellgate; without HOME it is "cache", relative to the working directory.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vellgate";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".cache" / "vellgate";
    return fs::path("cache");
}

} // namespace Vellgate::Core::Logging
