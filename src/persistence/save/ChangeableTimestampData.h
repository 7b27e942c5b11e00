/*
 * Hands out copies of two stored times and replaces them in the record behind _data; nothing here
 * reads a clock or tests whether a time has passed. The mission refresh may be absent, so callers
 * must test it before use.
 */
#pragma once
// Timers kept between starts of the application.

#include "persistence/ChangeableData.h"
#include "persistence/save/TimestampData.h"

#include <utility>

namespace Vellgate::Persistence::Save {

class ChangeableTimestampData final : public ChangeableData<TimestampData> {
public:
    Engine::DateTime lastShieldChargeTimerStarted() const { return _data->lastShieldChargeTimerStarted; }
    void setLastShieldChargeTimerStarted(Engine::DateTime value) {
        _data->lastShieldChargeTimerStarted = std::move(value);
    }
    std::optional<Engine::DateTime> nextMissionRefresh() const { return _data->nextMissionRefresh; }
    void setNextMissionRefresh(std::optional<Engine::DateTime> value) { _data->nextMissionRefresh = std::move(value); }
};

} // namespace Vellgate::Persistence::Save
