/*
 * Adds up the distance run with one required character as a daily goal. The constructor takes the
 * character from the progress record or draws one and stores it, then listens for runs starting
 * and ending. A run start sets the baseline distance and, if the required character is selected,
 * follows that run's distance, whose changes move the goal's progress. The two services sit in
 * statics shared by the objectives, so InitializeType has to supply them before an objective is
 * constructed.
 */
#include "economy/RunWithCharacterObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "core/util/HRandom.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/IRunDistanceEvents.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Crew::ICharacterDataService>& Characters() {
    static Core::Injection::LazyService<Crew::ICharacterDataService> characters;
    return characters;
}
Core::Injection::LazyService<IRunDistanceEvents>& Runs() {
    static Core::Injection::LazyService<IRunDistanceEvents> runs;
    return runs;
}
} // namespace

RunWithCharacterObjectiveFactory::RunWithCharacterObjective::RunWithCharacterObjective(
    DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
    : DailyGoalsObjective(factory, progress) {
    auto& characters = Characters().Get("RunWithCharacterObjectiveFactory has no character service yet.");
    auto& extra = progressRecord().extraData;
    // The record may be empty, hold another type or name an unknown character. In each case the
    // pointer stays null and the draw below follows.
    if (extra && extra->isString() && characters.Has(extra->asString()))
        _requiredCharacter = &characters.Get(extra->asString());
    if (!_requiredCharacter) {
        std::vector<Crew::CharacterData*> unlocked;
        for (Crew::CharacterData* character : characters.GetCharacters())
            if (character->isUnlocked()) unlocked.push_back(character);
        // With nothing unlocked, no character is set and the record is left as it is. This
        // objective then counts no distance, and the next one constructed from the record tries
        // again.
        if (!unlocked.empty()) {
            // The index must stay below the size, so the range has to exclude its upper end: with
            // three unlocked characters the call is Range(0, 3) and the index may be 0, 1 or 2.
            _requiredCharacter =
                unlocked[static_cast<std::size_t>(Core::Util::HRandom::Range(0, static_cast<int>(unlocked.size())))];
            // extra is a reference into the progress record, so this assignment stores the choice
            // there.
            extra = Persistence::Serialization::Value(_requiredCharacter->id());
        }
    }
    auto& runs = Runs().Get("RunWithCharacterObjectiveFactory has no run events yet.");
    _started = runs.runStarted().Subscribe([this](IRunDistance& run) { OnRunStarted(run); });
    _ended = runs.runEnded().Subscribe([this] { _distance = 0; });
}

void RunWithCharacterObjectiveFactory::RunWithCharacterObjective::OnRunStarted(IRunDistance& run) {
    // Lets go of the previous run before any early return below, so its distance no longer counts
    // when the new run is made with another character.
    _runDistance.Unsubscribe();
    // A resumed run has already counted what it ran before.
    _distance = run.totalDistance();
    if (!_requiredCharacter) return;
    auto& characters = Characters().Get("RunWithCharacterObjectiveFactory has no character service yet.");
    // The selection is checked once, at the start of the run; this objective does not look at it
    // again until the next start.
    if (!characters.IsCharacterSelected(_requiredCharacter->id())) return;
    _runDistance = run.totalDistanceChanged().Subscribe([this](int distance) { OnDistance(distance); });
}

void RunWithCharacterObjectiveFactory::RunWithCharacterObjective::OnDistance(int newDistance) {
    // Adds only what came since the last report: from a baseline of 100, a total of 130 adds 30
    // and a following total of 135 adds 5.
    setProgressCurrent(progressCurrent() + newDistance - _distance);
    _distance = newDistance;
}

std::string RunWithCharacterObjectiveFactory::RunWithCharacterObjective::displayDescription() const {
    return FormatDescription(true, std::to_string(progressMax()),
                             _requiredCharacter ? _requiredCharacter->displayName() : "");
}

void RunWithCharacterObjectiveFactory::RunWithCharacterObjective::Dispose(bool disposing) {
    if (!disposing) return;
    _started.Unsubscribe();
    _ended.Unsubscribe();
    _runDistance.Unsubscribe();
}

void RunWithCharacterObjectiveFactory::InitializeType(Engine::Provider<Crew::ICharacterDataService> characters,
                                                      Engine::Provider<IRunDistanceEvents> runs) {
    Characters() = {std::move(characters), nullptr};
    Runs() = {std::move(runs), nullptr};
}

void RunWithCharacterObjectiveFactory::ResetTypeForTests() {
    Characters() = {};
    Runs() = {};
}

void RunWithCharacterObjectiveFactory::Reflect(Engine::TypeBuilder<RunWithCharacterObjectiveFactory>& t) {
    t.Name("RunWithCharacterObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &RunWithCharacterObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
