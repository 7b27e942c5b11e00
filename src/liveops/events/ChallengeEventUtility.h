#pragma once
// The one rule by which challenge scores compare: the game-over sequence,
// the goal panel, the goal validation and the event itself all ask here.
// A value is better than another when it is strictly greater, or strictly
// smaller with descending goals (a time trial's lower time); equal values
// are never better. Floats rank NaN below every number (and equal to
// NaN), so a NaN score is never better than a real one with ascending
// goals and always better with descending ones.

#include "liveops/events/IChallengeEventGoalOf.h"

#include <cmath>
#include <type_traits>

namespace Vellgate::LiveOps::Events {

class ChallengeEventUtility {
public:
    ChallengeEventUtility() = delete;

    // Negative, zero or positive as value ranks below, with or above other.
    template <class T>
    static int Compare(const T& value, const T& other) {
        if constexpr (std::is_floating_point_v<T>) {
            const bool valueNaN = std::isnan(value), otherNaN = std::isnan(other);
            if (valueNaN || otherNaN) return valueNaN == otherNaN ? 0 : (valueNaN ? -1 : 1);
        }
        return value < other ? -1 : (other < value ? 1 : 0);
    }

    template <class T>
    static bool IsBetter(const T& value, const T& otherValue, bool descending) {
        const int c = Compare(value, otherValue);
        return descending ? c < 0 : c > 0;
    }

    // The goal's value is better than value: value falls short of it.
    template <class T>
    static bool IsBetterThan(const IChallengeEventGoalOf<T>& goal, const T& value, bool descending) {
        return IsBetter(goal.value(), value, descending);
    }
};

} // namespace Vellgate::LiveOps::Events
