#pragma once
// The engine's log console: every engine and game message ends here.
//
// Events:
// - messageReceivedThreaded(message, stackText, type) is raised at once on
//   the thread that logged; handlers must be thread-safe.
// - messageReceived(message, stackText, type) is raised on the main thread
//   only: at once for messages logged there, and for messages logged on other
//   threads when the frame loop drains the queue (phase 2 of the next frame).
//
// The stack text of an exception is its kind and message, followed by the
// chain of errors it wraps; ordinary messages carry an empty stack text.
// Messages are also echoed to stderr unless echo is switched off (tests).
// A handler that throws is not allowed to break logging: its exception is
// swallowed and written to stderr.

#include "engine/base/Event.h"
#include "engine/loop/LogType.h"

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

class Object;

class Console {
public:
    using MessageEvent = EventView<const std::string&, const std::string&, LogType>;

    // The context is the object the message is about; it is kept for the
    // echo only (its name is shown), never dereferenced later.
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception_ptr& error, const Object* context = nullptr);
    static void LogException(const std::exception& error, const Object* context = nullptr);
    static void LogMessage(LogType type, std::string_view message, std::string_view stackText = {});

    static MessageEvent messageReceived();
    static MessageEvent messageReceivedThreaded();

    // The thread that counts as the main thread; by default the one that
    // first touched the console. The frame loop claims it on construction.
    static void SetMainThread();
    static bool IsMainThread();

    // Raises messageReceived for messages queued by other threads.
    static void DeliverQueued();

    static bool echo();
    static void setEcho(bool value);

    // Tests only: drops queued messages, resets echo and the main thread.
    // Subscriptions stay.
    static void Reset();

    // The text form of an exception's kind, message and inner chain.
    static std::string DescribeStack(const std::exception_ptr& error);
};

} // namespace Engine
