/*
 * Takes messages from any thread, echoes them to stderr and hands them to two events. The other
 * logging calls lead to LogMessage, which echoes, publishes to anyEvent on the calling thread,
 * then either publishes to mainEvent or, off the main thread, queues the message for
 * DeliverQueued. One ConsoleState is shared by all of it; its queue and its main thread id have a
 * mutex each, and the two are not held together. Handlers run with neither held, so a handler that
 * logs does not deadlock on them.
 */
#include "engine/loop/Console.h"

#include "engine/base/Errors.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Log:
        return "Log";
    case LogType::Warning:
        return "Warning";
    case LogType::Error:
        return "Error";
    case LogType::Exception:
        return "Exception";
    case LogType::Assert:
        return "Assert";
    }
    return "Log";
}

namespace {

struct Queued {
    std::string message;
    std::string stack;
    LogType type;
};

struct ConsoleState {
    Event<const std::string&, const std::string&, LogType> mainEvent;
    Event<const std::string&, const std::string&, LogType> anyEvent;
    std::mutex queueMutex;
    std::deque<Queued> queue;
    std::mutex mainMutex;
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> echo{true};
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

template <class E>
void SafePublish(E& event, const std::string& message, const std::string& stack, LogType type) {
    try {
        event.Publish(message, stack, type);
    } catch (...) {
        // Goes to stderr rather than back into the console, where the same failing handler would
        // be called again.
        std::fprintf(stderr, "console handler failed: %s\n", DescribeException(std::current_exception()).c_str());
    }
}

void Echo(LogType type, const std::string& message, const std::string& stack) {
    if (!State().echo.load()) return;
    if (type == LogType::Log) std::fprintf(stderr, "%s\n", message.c_str());
    else std::fprintf(stderr, "%s: %s\n", LogTypeName(type), message.c_str());
    if (!stack.empty()) std::fprintf(stderr, "%s\n", stack.c_str());
}

} // namespace

void Console::LogMessage(LogType type, std::string_view message, std::string_view stackText) {
    auto& s = State();
    // Copied because a string_view need not end in a null, which the c_str() calls in Echo rely
    // on, and because handlers and the queue take std::string.
    std::string text(message);
    std::string stack(stackText);
    Echo(type, text, stack);
    SafePublish(s.anyEvent, text, stack, type);
    if (IsMainThread()) {
        SafePublish(s.mainEvent, text, stack, type);
    } else {
        std::lock_guard lock(s.queueMutex);
        s.queue.push_back({std::move(text), std::move(stack), type});
    }
}

void Console::Log(std::string_view message, const Object*) { LogMessage(LogType::Log, message); }
void Console::LogWarning(std::string_view message, const Object*) { LogMessage(LogType::Warning, message); }
void Console::LogError(std::string_view message, const Object*) { LogMessage(LogType::Error, message); }
void Console::LogAssertion(std::string_view message, const Object*) { LogMessage(LogType::Assert, message); }

void Console::LogException(const std::exception_ptr& error, const Object*) {
    LogMessage(LogType::Exception, DescribeException(error), DescribeStack(error));
}

void Console::LogException(const std::exception& error, const Object*) {
    // what() alone would lose the kind and the wrapped errors, so engine exceptions are recognised
    // by a cast and get the same text as in DescribeStack.
    if (auto* e = dynamic_cast<const Exception*>(&error)) {
        std::string stack = std::string(e->kindName()) + ": " + e->message();
        if (e->inner()) stack += "\n ---> " + DescribeStack(e->inner());
        LogMessage(LogType::Exception, e->message(), stack);
        return;
    }
    LogMessage(LogType::Exception, error.what(), std::string("std::exception: ") + error.what());
}

// Rethrows the pointer to get at the type of the error, then recurses through inner(). Kind A with
// message x, wrapping kind B with message y, gives "A: x", a line break, then " ---> B: y". A null
// pointer gives an empty string. Exception is caught first so that kind and chain are kept.
std::string Console::DescribeStack(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        std::string text = std::string(e.kindName()) + ": " + e.message();
        if (e.inner()) text += "\n ---> " + DescribeStack(e.inner());
        return text;
    } catch (const std::exception& e) {
        return std::string("std::exception: ") + e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

Console::MessageEvent Console::messageReceived() { return State().mainEvent.view(); }
Console::MessageEvent Console::messageReceivedThreaded() { return State().anyEvent.view(); }

void Console::SetMainThread() {
    auto& s = State();
    std::lock_guard lock(s.mainMutex);
    s.mainThread = std::this_thread::get_id();
}

bool Console::IsMainThread() {
    auto& s = State();
    std::lock_guard lock(s.mainMutex);
    return s.mainThread == std::this_thread::get_id();
}

// Must be called on the main thread, as it publishes to mainEvent on the caller's thread without
// checking. Takes one message at a time and drops the lock before publishing, so other threads can
// go on logging while handlers run; what they add meanwhile is delivered by the same call.
void Console::DeliverQueued() {
    auto& s = State();
    for (;;) {
        Queued item;
        {
            std::lock_guard lock(s.queueMutex);
            if (s.queue.empty()) return;
            item = std::move(s.queue.front());
            s.queue.pop_front();
        }
        SafePublish(s.mainEvent, item.message, item.stack, item.type);
    }
}

bool Console::echo() { return State().echo.load(); }
void Console::setEcho(bool value) { State().echo.store(value); }

void Console::Reset() {
    auto& s = State();
    {
        std::lock_guard lock(s.queueMutex);
        s.queue.clear();
    }
    s.echo.store(true);
    SetMainThread();
}

} // namespace Engine
