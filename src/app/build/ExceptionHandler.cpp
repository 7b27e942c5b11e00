/*
 * Watches console messages and quits the application on an exception that was not announced as
 * handled.
 */
#include "app/build/ExceptionHandler.h"

#include "core/logging/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Console.h"

namespace Vellgate::App::Build {

const std::shared_ptr<Core::Logging::Log>& ExceptionHandler::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("ExceptionHandler");
    return instance;
}

void ExceptionHandler::Initialize() {
    // A second subscription would run the handler twice per message, and the handled mark covers
    // only one log.
    if (_subscription.active()) return;
    _subscription = Engine::Console::messageReceived().Subscribe(&ExceptionHandler::OnLogMessageReceivedAndroidRelease);
}

void ExceptionHandler::OnLogMessageReceivedAndroidRelease(const std::string&, const std::string&,
                                                          Engine::LogType type) {
    // Tested first so that ordinary messages do not touch the handled mark. It also lets the info
    // log below pass without triggering another quit.
    if (type != Engine::LogType::Exception) return;
    if (Core::Logging::HandledExceptionLog::TakeIsLogging()) return;
    log()->Info("Terminating app because of unhandled exception");
    Engine::Application::Quit(1);
}

} // namespace Vellgate::App::Build
