/*
 * Filters and prints tagged messages and keeps live loggers in step with one shared table of
 * levels per tag. Make looks up a new logger's level and lists it as live; Initialize and SetLevel
 * change the table and push levels into the listed loggers. Write reads the pushed level from an
 * atomic, so printing never waits for the table mutex. Whatever the level decides, the message
 * also goes to the subscribers of messageLogged.
 */
#include "core/logging/Log.h"

#include "core/logging/LogData.h"
#include "core/logging/LogDataProvider.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <utility>

namespace Vellgate::Core::Logging {

namespace {

// Shared by every logger. Never destroyed: loggers held in static members
// of other translation units may log or be disposed during static
// destruction, after this would otherwise be gone.
struct Shared {
    std::mutex mutex; // guards table and live
    std::vector<std::pair<std::string, LogLevel>> table;
    // Raw pointers, valid because each destructor calls Dispose, which removes the logger under
    // the mutex before its memory goes.
    std::vector<Log*> live;
    std::atomic<bool> includeFrameCount{false};
    Engine::Event<LogLevel, const std::string&, std::string_view> messageLogged;

    // Needs the mutex held by the caller, like Enter; neither locks by itself.
    LogLevel LevelOf(std::string_view id) const {
        for (const auto& [tag, level] : table) {
            if (tag == id) return level;
        }
        return LogLevel::Verbose;
    }
    // Overwrites an existing entry in place, so tags stay unique: entering Shop at Info and later
    // Shop at Error leaves one Shop entry, in its first position, at Error.
    void Enter(std::string_view tag, LogLevel level) {
        for (auto& entry : table) {
            if (entry.first == tag) {
                entry.second = level;
                return;
            }
        }
        table.emplace_back(std::string(tag), level);
    }
};

Shared& shared() {
    // Built on first use, and just once even if threads race here, so a static logger can be
    // created before this file's own statics exist.
    static Shared* instance = new Shared();
    return *instance;
}

} // namespace

Log::Log(std::string id, std::string tag) : _id(std::move(id)), _tag(std::move(tag)) {}

std::shared_ptr<Log> Log::Make(std::string id, std::string tag) {
    std::shared_ptr<Log> log(new Log(std::move(id), std::move(tag)));
    auto& s = shared();
    // Lookup and listing happen under one lock. Otherwise an Initialize running between the two
    // would miss the new logger and leave it at an outdated level.
    std::lock_guard lock(s.mutex);
    log->_level.store(s.LevelOf(log->_id), std::memory_order_relaxed);
    s.live.push_back(log.get());
    return log;
}

std::shared_ptr<Log> Log::Create(std::string_view tag) { return Make(std::string(tag), std::string(tag)); }

std::shared_ptr<Log> Log::Create(std::string_view tag, std::string_view suffix) {
    std::string printed;
    printed.reserve(tag.size() + 1 + suffix.size());
    printed.append(tag).append(":").append(suffix);
    return Make(std::string(tag), std::move(printed));
}

Log::~Log() { Dispose(); }

void Log::Dispose() {
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    // The destructor comes here again after an explicit Dispose, and this check makes that second
    // pass a no-op.
    if (_disposed.load(std::memory_order_relaxed)) return;
    auto it = std::find(s.live.begin(), s.live.end(), this);
    if (it != s.live.end()) s.live.erase(it);
    _disposed.store(true, std::memory_order_relaxed);
}

bool Log::disposed() const { return _disposed.load(std::memory_order_relaxed); }

void Log::Write(LogLevel level, std::string_view message, const Engine::Object* context) const {
    auto& s = shared();
    // A logger at None prints nothing, since None ranks above Error, the highest level the public
    // methods pass.
    if (level >= _level.load(std::memory_order_relaxed)) {
        // One buffer per thread: a printed line allocates only until the
        // buffer has grown to the longest line that thread has logged.
        thread_local std::string line;
        line.clear();
        line.push_back('[');
        line.append(_tag);
        if (s.includeFrameCount.load(std::memory_order_relaxed)) {
            char digits[16];
            auto end = std::to_chars(digits, digits + sizeof digits, Engine::Time::frameCount()).ptr;
            line.push_back('@');
            line.append(digits, end);
        }
        line.append("] ");
        line.append(message);
        switch (level) {
        case LogLevel::Warning:
            Engine::Console::LogWarning(line, context);
            break;
        case LogLevel::Error:
            Engine::Console::LogError(line, context);
            break;
        default:
            Engine::Console::Log(line, context);
            break;
        }
    }
    // Outside the level check, so subscribers also get what the console suppressed. The table
    // mutex is not held here, and the message is passed without the bracketed prefix.
    s.messageLogged.Publish(level, _tag, message);
}

void Log::Initialize() {
    // Loaded before the lock is taken: if this throws, table and levels are untouched, and code
    // run by the load can itself create loggers without deadlocking on the mutex, which is not
    // recursive.
    auto data = LogDataProvider::Load();
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    // Null settings keep the table as it is; the loop below still runs and applies its entries.
    if (data) {
        s.table.clear();
        for (const auto& setting : data->settings)
            s.Enter(setting.tag, setting.level);
        s.includeFrameCount.store(data->includeFrameCount, std::memory_order_relaxed);
    }
    for (Log* log : s.live)
        log->_level.store(s.LevelOf(log->_id), std::memory_order_relaxed);
}

void Log::SetLevel(std::string_view tag, LogLevel level) {
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    s.Enter(tag, level);
    for (Log* log : s.live) {
        // Compares the printed tag, not the id: a logger made by Create("Shop", "A") prints as
        // "Shop:A" and is not changed here when the tag is "Shop".
        if (log->_tag == tag) log->_level.store(level, std::memory_order_relaxed);
    }
}

std::vector<std::string> Log::GetTags() {
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> tags;
    tags.reserve(s.table.size());
    for (const auto& entry : s.table)
        tags.push_back(entry.first);
    return tags;
}

bool Log::includeFrameCount() { return shared().includeFrameCount.load(std::memory_order_relaxed); }

Log::MessageEvent Log::messageLogged() { return shared().messageLogged.view(); }

void Log::ResetForTests() {
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    s.table.clear();
    s.includeFrameCount.store(false, std::memory_order_relaxed);
    for (Log* log : s.live)
        log->_level.store(LogLevel::Verbose, std::memory_order_relaxed);
}

} // namespace Vellgate::Core::Logging
