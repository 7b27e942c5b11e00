#pragma once
// Error lines written to the console while it lives.

#include "engine/loop/Console.h"

#include <string>
#include <vector>

namespace Vellgate::Tests {

class ConsoleErrors {
public:
    ConsoleErrors()
        : _subscription(Engine::Console::messageReceived().Subscribe(
              [this](const std::string& message, const std::string&, Engine::LogType type) {
                  if (type == Engine::LogType::Error) lines.push_back(message);
              })) {}
    std::vector<std::string> lines;

private:
    Engine::Subscription _subscription;
};

} // namespace Vellgate::Tests
