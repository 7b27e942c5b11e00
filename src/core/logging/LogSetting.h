#pragma once
// One tag's level, as the settings asset and the stored overrides list it.

#include "core/logging/LogLevel.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Logging {

struct LogSetting {
    std::string tag;
    LogLevel level = LogLevel::Warning;

    static void Reflect(Engine::TypeBuilder<LogSetting>& t);
};

} // namespace Vellgate::Core::Logging
