#pragma once
// Records what is logged at error level while it lives, with the printed tag.

#include "core/logging/Log.h"

#include <string>
#include <vector>

namespace Vellgate::Tests {

class LogCapture {
public:
    struct Line {
        std::string tag;
        std::string message;
    };
    LogCapture()
        : _subscription(Core::Logging::Log::messageLogged().Subscribe(
              [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                  if (level == Core::Logging::LogLevel::Error) lines.push_back({tag, std::string(message)});
              })) {}
    std::vector<Line> lines;

private:
    Engine::Subscription _subscription;
};

} // namespace Vellgate::Tests
