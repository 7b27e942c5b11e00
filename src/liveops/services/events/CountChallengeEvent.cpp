/*
 * Formats count scores and measures how far a score lies between two values.
 */
#include "liveops/services/events/CountChallengeEvent.h"

#include "core/util/NumberExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vellgate::LiveOps::Events {

std::string CountChallengeEvent::FormatValue(int value) const {
    return Core::Util::NumberExtensions::ToStringWithThousandSeparator(value);
}

float CountChallengeEvent::GetProgress(int value, int from, int to) const {
    const auto done = static_cast<float>(static_cast<std::int64_t>(value) - from);
    const auto span = static_cast<float>(static_cast<std::int64_t>(to) - from);
    // Falling goals work too: from 100 to 50, a value of 75 gives -25 / -50 = 0.5.
    return std::clamp(std::fabs(done / span), 0.0f, 1.0f);
}

} // namespace Vellgate::LiveOps::Events
