#pragma once
// The tagged logger every class keeps, usually as a static member:
//
//   // Shop.h:   static const std::shared_ptr<Core::Logging::Log> _log;
//   // Shop.cpp: const std::shared_ptr<Log> Shop::_log = Log::Create("Shop");
//   _log->Error(fmt::format("Purchase {0} failed", id));
//
// A logger's level comes from the per-tag table that Initialize fills from
// the log settings (LogDataProvider); a tag without entry is at Verbose, so
// loggers made before Initialize (static members) print everything until it
// runs. Printed lines are "[tag] message", or "[tag@frame] message" once the
// settings ask for the frame count; Verbose and Info go to the console as
// ordinary entries, Warning as warnings, Error as errors.
//
// Events: messageLogged(level, printedTag, message) is raised for every
// message whatever the levels, on the thread that logged, with the message
// unformatted. Handlers must be thread-safe and must not log themselves.
//
// Threads: logging and Create/Dispose from any thread; Initialize, SetLevel
// and the test reset on the main thread. The level check is one relaxed
// atomic load, so a suppressed call costs no formatting and no lock beyond
// the event's.
//
// Fails: Initialize lets the error of a missing settings asset through to
// its caller (levels and flag stay as they were). Logging never throws on
// its own account.

#include "core/logging/LogLevel.h"
#include "engine/base/Event.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

namespace Vellgate::Core::Logging {

class Log {
public:
    using MessageEvent = Engine::EventView<LogLevel, const std::string&, std::string_view>;
    using LogHandler = std::function<void(LogLevel, const std::string&, std::string_view)>;

    // id = tag; printed tag = tag, or tag + ":" + suffix (the level is still
    // looked up under the bare tag).
    static std::shared_ptr<Log> Create(std::string_view tag);
    static std::shared_ptr<Log> Create(std::string_view tag, std::string_view suffix);

    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Verbose(std::string_view message, const Engine::Object* context = nullptr) const {
        Write(LogLevel::Verbose, message, context);
    }
    void Info(std::string_view message, const Engine::Object* context = nullptr) const {
        Write(LogLevel::Info, message, context);
    }
    void Warning(std::string_view message, const Engine::Object* context = nullptr) const {
        Write(LogLevel::Warning, message, context);
    }
    void Error(std::string_view message, const Engine::Object* context = nullptr) const {
        Write(LogLevel::Error, message, context);
    }

    // Leaves the live set: later Initialize and SetLevel no longer touch this
    // logger, which still logs at its last level. Idempotent; the destructor
    // disposes too.
    void Dispose();

    const std::string& id() const { return _id; }
    const std::string& tag() const { return _tag; }
    LogLevel level() const { return _level.load(std::memory_order_relaxed); }
    bool disposed() const;

    // Loads the settings and re-levels every live logger from them.
    static void Initialize();
    // table[tag] = level, and every live logger whose printed tag is `tag`
    // takes it now.
    static void SetLevel(std::string_view tag, LogLevel level);
    // The tags of the table, in the order they were entered.
    static std::vector<std::string> GetTags();
    static bool includeFrameCount();

    static MessageEvent messageLogged();

    // Tests only: empty table, frame count off, every live logger back at
    // Verbose. Subscriptions to messageLogged stay.
    static void ResetForTests();

private:
    Log(std::string id, std::string tag);
    void Write(LogLevel level, std::string_view message, const Engine::Object* context) const;
    static std::shared_ptr<Log> Make(std::string id, std::string tag);

    std::string _id;
    std::string _tag;
    std::atomic<LogLevel> _level{LogLevel::Verbose};
    std::atomic<bool> _disposed{false};
};

} // namespace Vellgate::Core::Logging
