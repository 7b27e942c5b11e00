/*
 * Turns the designer's fractional hours into time spans and registers the store's fields for
 * reflection.
 */
#include "online/services/UserFeedbackDataStore.h"

#include "engine/reflect/TypeBuilder.h"
#include "online/services/UserFeedbackData.h"

#include <cmath>

namespace Vellgate::Online {

namespace {
// One hour is 3,600,000 milliseconds, so 0.5 gives 1,800,000 and 24 gives 86,400,000. Rounding
// removes the fraction that a value such as 0.1 may leave in floating point.
Engine::TimeSpan Hours(double hours) { return Engine::TimeSpan::FromMilliseconds(std::round(hours * 3600000.0)); }
} // namespace

Engine::TimeSpan UserFeedbackDataStore::frequencyOfFeedbackAsks() const { return Hours(_hourFrequencyOfFeedbackAsks); }

Engine::TimeSpan UserFeedbackDataStore::frequencyOfIndividualFeedbackAsks() const {
    return Hours(_hourFrequencyOfIndividualFeedbackAsks);
}

// Registers the raw hours, not the converted spans.
void UserFeedbackDataStore::Reflect(Engine::TypeBuilder<UserFeedbackDataStore>& t) {
    t.Name("UserFeedbackDataStore")
        .Field("_minimumRunsBeforeAsk", &UserFeedbackDataStore::_minimumRunsBeforeAsk)
        .Field("_hourFrequencyOfFeedbackAsks", &UserFeedbackDataStore::_hourFrequencyOfFeedbackAsks)
        .Field("_hourFrequencyOfIndividualFeedbackAsks", &UserFeedbackDataStore::_hourFrequencyOfIndividualFeedbackAsks)
        .Field("_feedbackData", &UserFeedbackDataStore::_feedbackData);
}

} // namespace Vellgate::Online
