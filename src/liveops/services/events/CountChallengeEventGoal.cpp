/*
 * Formats a goal's int value once and keeps the text for later calls.
 */
#include "liveops/services/events/CountChallengeEventGoal.h"

#include "core/util/NumberExtensions.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

const std::string& CountChallengeEventGoal::text() const {
    if (!_cachedText) _cachedText = Core::Util::NumberExtensions::ToStringWithThousandSeparator(_value);
    return *_cachedText;
}

bool CountChallengeEventGoal::ValidateValue() {
    // The cached text is dropped before the check, so the next text() formats the current value. 0
    // passes, -1 fails.
    _cachedText.reset();
    return _value >= 0;
}

void CountChallengeEventGoal::Reflect(Engine::TypeBuilder<CountChallengeEventGoal>& t) {
    t.Name("CountChallengeEventGoal").Base<ChallengeEventGoal<int>>().Field("_value", &CountChallengeEventGoal::_value);
}

} // namespace Vellgate::LiveOps::Events
