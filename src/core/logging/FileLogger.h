#pragma once
// Copies logged messages of at least a minimum level into a log file, on a
// thread of its own, so that logging threads only format one line and queue
// it. Each Start opens "log-<yyyy.MM.dd-HH.mm.ss>.log" (local start time) in
// the folder given at construction (logPath; the game passes its cache
// folder) and writes one line per message,
//   "HH:mm:ss:ffff Level [tag] message"
// flushing once per wake-up. The composition root holds one at Info and
// leaves it stopped, so no file is written unless Start is called.
//
// Rotation: before a new file is created, the writer's own old files
// ("log-*.log") beyond the newest MaxLogFiles - 1 are deleted, oldest by
// last write time first; other files of the folder are never touched.
//
// Life cycle: stopped -> running (Start; only while the engine is playing
// and no writer of this logger is running) -> stopping (Stop: the thread
// writes what was queued, then ends; later messages are ignored) ->
// stopped. Each start owns its queue, wake signal and thread, so a Start
// during a previous writer's last drain loses nothing: the new writer waits
// for the old one to close its file first, and appends when both would use
// the same file name (a restart within one second). The destructor stops
// and waits; Dispose, as the game calls it, does nothing.
//
// Fails: a file error (folder or file cannot be made or written) ends that
// writer with an error on this class's log; logging goes on. Nothing throws
// to a logging thread.

#include "core/logging/LogLevel.h"

#include <filesystem>
#include <memory>
#include <mutex>

namespace Engine {
class IClock;
}

namespace Vellgate::Core::Logging {

class Log;

class FileLogger {
public:
    static constexpr int MaxLogFiles = 5;

    // clock: where message and file times come from; null uses the machine's.
    FileLogger(LogLevel level, std::filesystem::path logPath, std::shared_ptr<const Engine::IClock> clock = nullptr);
    ~FileLogger();
    FileLogger(const FileLogger&) = delete;
    FileLogger& operator=(const FileLogger&) = delete;

    void Start();
    void Stop();
    void Dispose() {}
    // Blocks until every writer thread this logger started has ended.
    void Join();

    LogLevel level() const { return _level; }
    const std::filesystem::path& logPath() const { return _logPath; }
    // True from Start until Stop or a file error.
    bool running() const;
    // The file of the latest start (empty before the first).
    std::filesystem::path currentFile() const;

    // $XDG_CACHE_HOME/vellgate, else ~/.cache/vellgate, else ./cache.
    static std::filesystem::path DefaultCachePath();

private:
    struct Session;

    static const std::shared_ptr<Log> _log;
    LogLevel _level;
    std::filesystem::path _logPath;
    std::shared_ptr<const Engine::IClock> _clock;
    mutable std::mutex _mutex; // guards _current
    std::shared_ptr<Session> _current;
};

} // namespace Vellgate::Core::Logging
