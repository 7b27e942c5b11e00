#pragma once
// Timers kept between starts of the application (user-data key "timestampData").

#include "engine/base/DateTime.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct TimestampData {
    Engine::DateTime lastShieldChargeTimerStarted = Engine::DateTime::MinValue;
    std::optional<Engine::DateTime> nextMissionRefresh;

    static void Reflect(Engine::TypeBuilder<TimestampData>& t);
};

} // namespace Vellgate::Persistence::Save
