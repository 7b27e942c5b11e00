/*
 * Subscribes to console messages on construction and collects those of type Error, which a test
 * then searches by substring.
 */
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
    bool Has(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    // Declared after lines, so the list exists before the callback can first run and outlasts this
    // member on destruction.
    Engine::Subscription _subscription;
};

} // namespace Vellgate::Tests
