#pragma once
// A live event (challenge or bonus): its active period, if any.

#include "core/util/TimePeriod.h"

#include <optional>

namespace Vellgate::LiveOps::Events {

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual std::optional<Core::Util::TimePeriod> GetActivePeriod() const = 0;
};

} // namespace Vellgate::LiveOps::Events
