#include "engine/json/StoredDateTime.h"

namespace Engine::Json {

DateTime StoredDateTime::ToStoredUtc(DateTime value) {
    if (value.kind() == DateTimeKind::Local && value.ticks() != 0 && value.ticks() != DateTime::MaxTicks)
        return value.ToUniversalTime();
    return DateTime::SpecifyKind(value, DateTimeKind::Utc);
}

void StoredDateTime::Append(std::string& out, DateTime value) { ToStoredUtc(value).FormatTo(out, "o"); }

} // namespace Engine::Json
