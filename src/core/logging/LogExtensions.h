#pragma once
// Guards for callers that would rather not build a costly message that no
// console would show: CanLog is true when the logger exists and a message
// of `level` reaches its console (level >= the logger's level). The
// messageLogged event is raised for every message regardless, so a skipped
// message is also missing from the log file.

#include "core/logging/Log.h"

#include <memory>

namespace Vellgate::Core::Logging {

struct LogExtensions {
    static bool CanLog(const Log* log, LogLevel level) { return log != nullptr && level >= log->level(); }
    static bool CanLog(const std::shared_ptr<Log>& log, LogLevel level) { return CanLog(log.get(), level); }
};

} // namespace Vellgate::Core::Logging
