/*
 * Makes a goal's display text from its value and checks its rewards and value, with overloads
 * choosing the format and the limit by score type.
 */
#include "liveops/services/events/ChallengeEventGoal.h"

#include "core/timing/TimerHelper.h"
#include "core/util/NumberExtensions.h"
#include "liveops/services/events/Medal.h"

namespace Vellgate::LiveOps::Events {

namespace {

std::string ValueText(int value) { return Core::Util::NumberExtensions::ToStringWithThousandSeparator(value); }
std::string ValueText(float seconds) { return Core::Timing::TimerHelper::FormatTime(seconds); }

bool ValidValue(int value) { return value >= 0; }
// A time of 0 is refused, while a count of 0 passes.
bool ValidValue(float seconds) { return seconds > 0.0f; }

} // namespace

template <class T>
const IMedal* ChallengeEventGoal<T>::medal() const {
    return _medal;
}

template <class T>
const std::string& ChallengeEventGoal<T>::text() const {
    // A value changed after this point keeps its old text until ValidateValue runs.
    if (!_cachedText) _cachedText = ValueText(_value);
    return *_cachedText;
}

template <class T>
bool ChallengeEventGoal<T>::ValidateValue() {
    // Done before the check, so the text is dropped for a refused value too.
    _cachedText.reset();
    return ValidValue(_value);
}

template <class T>
std::string ChallengeEventGoal<T>::ToString() const {
    std::string rewards;
    for (const Economy::Loot& reward : _rewards) {
        if (!rewards.empty()) rewards += ",";
        rewards += reward.ToString();
    }
    // Without a medal its place stays empty: "500 (, 2xKeysReward)".
    return text() + " (" + (_medal ? _medal->ToString() : std::string()) + ", " + rewards + ")";
}

template <class T>
bool ChallengeEventGoal<T>::ValidateRewards() const {
    // The loop alone would accept an empty list.
    if (_rewards.empty()) return false;
    for (const Economy::Loot& reward : _rewards)
        if (reward.parameters() == nullptr || reward.baseAmount() <= 0) return false;
    return true;
}

template class ChallengeEventGoal<int>;
template class ChallengeEventGoal<float>;

} // namespace Vellgate::LiveOps::Events
