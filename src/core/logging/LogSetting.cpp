/*
 * Ties the members to the keys "tag" and "level", which stored settings are matched by.
 */
#include "core/logging/LogSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Core::Logging {

void LogSetting::Reflect(Engine::TypeBuilder<LogSetting>& t) {
    t.Name("LogSetting").Field("tag", &LogSetting::tag).Field("level", &LogSetting::level);
}

} // namespace Vellgate::Core::Logging
