/*
 * Runs one daily goal on top of two things it does not own: a factory holding the fixed design
 * values and a saved record holding the count and claimed flag. State is never stored but worked
 * out from both at each read, together with the service's locks. Progress enters through
 * setProgressCurrent, which stores the count and then tells the service when the goal becomes
 * claimable. The text and goals services are static pointers shared by every goal, and either may
 * be null.
 */
#include "economy/DailyGoalsObjective.h"

#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/IDailyGoalsService.h"
#include "localization/IStrings.h"

#include <algorithm>

namespace Vellgate::Economy {

Localization::IStrings* DailyGoalsObjective::strings = nullptr;
IDailyGoalsService* DailyGoalsObjective::dailyGoalsService = nullptr;

DailyGoalsObjective::DailyGoalsObjective(DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
    : _factory(&factory), _progress(&progress) {}

void DailyGoalsObjective::Dispose() {
    if (_disposed) return;
    // Set before the virtual call, so a Dispose made from within a kind's clean-up returns at
    // once.
    _disposed = true;
    Dispose(true);
}

const std::string& DailyGoalsObjective::id() const { return _factory->id(); }

int DailyGoalsObjective::progressMax() const { return _factory->requiredProgress(); }

DailyGoalsObjectiveGroup* DailyGoalsObjective::group() const { return _factory->group(); }

// The order decides: a lock hides everything else, so even a claimed goal reads Locked while its
// onboarding step is open. Without a service only the factory can lock.
DailyGoalsObjective::State DailyGoalsObjective::state() const {
    if (!_factory->isAvailable() || (dailyGoalsService && dailyGoalsService->IsObjectiveLocked(*this)))
        return State::Locked;
    if (_progress->claimed) return State::Completed;
    if (_progress->progress >= progressMax()) return State::Claimable;
    return State::InProgress;
}

void DailyGoalsObjective::setProgressCurrent(int value) {
    if (state() != State::InProgress) return;
    // Worked out before the count is overwritten. With 3 of 5 stored and a value of 7, crossed is
    // true and 5 is stored; the next call finds the goal Claimable and returns early, so the
    // crossing is reported once.
    const bool crossed = _progress->progress < progressMax() && value >= progressMax();
    _progress->progress = std::min(value, progressMax());
    // Reported after the count is stored, because the service counts claimable goals and must find
    // this one among them.
    if (crossed && dailyGoalsService) dailyGoalsService->OnObjectiveCompleted(*this);
}

void DailyGoalsObjective::ForceProgression(int progress) { _progress->progress = std::min(progress, progressMax()); }

std::string DailyGoalsObjective::FormatDescription(bool plural, const std::string& first,
                                                   const std::string& second) const {
    const std::string& key =
        plural ? _factory->displayDescriptionKeyPlural() : _factory->displayDescriptionKeySingular();
    std::string text = strings ? strings->Get(std::string_view(key)).value_or(key) : key;
    const std::pair<const char*, const std::string*> arguments[] = {{"{0}", &first}, {"{1}", &second}};
    // The search resumes behind the inserted value, so a value containing its own marker is not
    // expanded again without end. The 3 is the length of a marker.
    for (const auto& [marker, value] : arguments)
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value->size()))
            text.replace(at, 3, *value);
    return text;
}

std::string DailyGoalsObjective::displayDescription() const {
    // Only a count of exactly 1 takes the singular text.
    return FormatDescription(progressMax() != 1, std::to_string(progressMax()));
}

const char* DailyGoalsObjective::StateName(State state) {
    switch (state) {
    case State::InProgress:
        return "InProgress";
    case State::Claimable:
        return "Claimable";
    case State::Completed:
        return "Completed";
    case State::Locked:
        return "Locked";
    }
    return "";
}

std::string DailyGoalsObjective::ToString() const {
    std::string extra;
    if (_progress->extraData && _progress->extraData->isString()) extra = _progress->extraData->asString();
    return "id:" + id() + ",progress:" + std::to_string(progressCurrent()) +
           ",progressMax:" + std::to_string(progressMax()) + ",claimState:" + StateName(state()) +
           ",extraData:" + extra + ",description:" + displayDescription();
}

} // namespace Vellgate::Economy
