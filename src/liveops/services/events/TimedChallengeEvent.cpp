/*
 * Turns a time score into display text and into a fraction of the way between two times.
 */
#include "liveops/services/events/TimedChallengeEvent.h"

#include "core/timing/TimerHelper.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::LiveOps::Events {

std::string TimedChallengeEvent::FormatValue(float value) const { return Core::Timing::TimerHelper::FormatTime(value); }

// Works for descending goals because both differences turn negative: from 60 to 40, a value of 50
// gives -10 / -20 = 0.5.
float TimedChallengeEvent::GetProgress(float value, float from, float to) const {
    return std::clamp(std::fabs((value - from) / (to - from)), 0.0f, 1.0f);
}

} // namespace Vellgate::LiveOps::Events
