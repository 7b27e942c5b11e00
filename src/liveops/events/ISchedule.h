#pragma once
// Something that says when a live feature runs: asked for a moment, it gives
// the period running then or, failing that, the next one, or none when it
// is over. The caller chooses the clock; the result carries the kind of the
// moment it was asked about.

#include "core/util/TimePeriod.h"
#include "engine/base/DateTime.h"

#include <optional>

namespace Vellgate::LiveOps::Events {

class ISchedule {
public:
    virtual ~ISchedule() = default;

    virtual std::optional<Core::Util::TimePeriod> GetCurrentOrNextPeriod(Engine::DateTime now) const = 0;

protected:
    ISchedule() = default;
    ISchedule(const ISchedule&) = default;
    ISchedule& operator=(const ISchedule&) = default;
};

} // namespace Vellgate::LiveOps::Events
