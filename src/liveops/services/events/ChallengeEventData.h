#pragma once
// A challenge event's designer data asset (IChallengeEventData): the
// event's look and texts (EventData), then the text keys of the
// new-attempts reminder and of the challenge's name, the currency of paid
// attempts (unset: every attempt is free), whether lower scores are better,
// the score that counts as no progress and the goals, easiest first.
// CountChallengeEventData and TimedChallengeEventData are the two score
// kinds; the three challenge kinds' assets derive from them.
//
// Content form (after EventData's fields, in this order):
// "_newAttemptsReminder" and "_challengeNameKey" (StringIDKeys),
// "_runCostCurrency" (a currency asset), "_descendingGoals",
// "_worstValue", "_goals" (a list of the kind's goal records).
//
// Nothing checks the goals at run time; the event relies on them running
// from medal tier 1 upwards, one tier per goal, each value better than the
// one before and the first better than the worst value. ValidateGoals is
// that rule (the content check runs it on every challenge asset): it fails
// with ValidateGoalsMessage, and an absent goal list fails it too, where an
// empty one passes. goals() answers an absent list as an empty one.

#include "liveops/events/IChallengeEventData.h"
#include "liveops/services/events/EventData.h"
#include "localization/StringIDKey.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::LiveOps::Events {

template <class T, class TGoal>
class ChallengeEventData : public EventData, public IChallengeEventData<T, TGoal> {
public:
    using Score = T;
    using Goal = TGoal;

    static constexpr const char* ValidateGoalsMessage =
        "There must be one of each medal tier in order (starting from 1) and each goal value must be better than the "
        "previous. The first must be better than the worst value";

    const std::string& newAttemptsReminderKey() const override { return _newAttemptsReminder.key(); }
    bool descendingGoals() const override { return _descendingGoals; }
    T worstValue() const override { return _worstValue; }
    std::span<const TGoal> goals() const override;
    Economy::CurrencyParameters* runCostCurrency() const override { return _runCostCurrency; }
    const std::string& challengeNameKey() const override { return _challengeNameKey.key(); }

    // errorMessage is always set to ValidateGoalsMessage.
    bool ValidateGoals(const std::optional<std::vector<TGoal>>& goals, std::string& errorMessage) const;

    // Each score kind is its own registered asset type, hence the name.
    template <class Builder>
    static void Reflect(Builder& t, std::string_view name) {
        t.Name(name)
            .template Base<EventData>()
            .Field("_newAttemptsReminder", &ChallengeEventData::_newAttemptsReminder)
            .Field("_challengeNameKey", &ChallengeEventData::_challengeNameKey)
            .Field("_runCostCurrency", &ChallengeEventData::_runCostCurrency)
            .Field("_descendingGoals", &ChallengeEventData::_descendingGoals)
            .Field("_worstValue", &ChallengeEventData::_worstValue)
            .Field("_goals", &ChallengeEventData::_goals);
    }

    Localization::StringIDKey _newAttemptsReminder;
    Localization::StringIDKey _challengeNameKey;
    Economy::CurrencyParameters* _runCostCurrency = nullptr;
    bool _descendingGoals = false;
    T _worstValue{};
    // Absent (no key, or null): the designer left the list unset, which
    // ValidateGoals refuses; an event without goals says "_goals": [].
    std::optional<std::vector<TGoal>> _goals;
};

} // namespace Vellgate::LiveOps::Events
