/*
 * Holds what the feedback prompt remembers between runs; the builder is a template parameter, so
 * the header needs no TypeBuilder include.
 */
#pragma once
// State of the user-feedback prompt, kept in the device record under
// "userFeedbackData".

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "online/FeedbackAskedEntry.h"

#include <string>

namespace Vellgate::Online {

struct UserFeedbackSaveData {
    bool allowedToShowFeedbackPrompt = true;
    // The earliest possible time stands for "not asked yet", so the span since the last asking
    // comes out very large, not zero.
    Engine::DateTime previousTimeAsked = Engine::DateTime::MinValue;
    Engine::OrderedMap<std::string, FeedbackAskedEntry> feedbackAsked;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("UserFeedbackSaveData")
            .Field("allowedToShowFeedbackPrompt", &UserFeedbackSaveData::allowedToShowFeedbackPrompt)
            .Field("previousTimeAsked", &UserFeedbackSaveData::previousTimeAsked)
            .Field("feedbackAsked", &UserFeedbackSaveData::feedbackAsked);
    }
};

} // namespace Vellgate::Online
