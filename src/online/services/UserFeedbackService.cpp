/*
 * Decides after a run whether to show a feedback question, and which one. Gates on run count,
 * online settings, the player's permission and the time since the last question come first; the
 * remaining questions are then filtered one by one and a random askable one goes to the popup. The
 * save is only read here.
 */
#include "online/services/UserFeedbackService.h"

#include "core/util/CollectionExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "online/services/IUserFeedbackPopup.h"
#include "online/services/UserFeedbackDataStore.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"

#include <algorithm>

namespace Vellgate::Online {

UserFeedbackService::UserFeedbackService(UserFeedbackDataStore* dataStore,
                                         std::shared_ptr<IDateTimeProvider> dateTimeProvider,
                                         std::shared_ptr<Interactables::PowerupReferences> powerupReferences,
                                         std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                                         std::shared_ptr<IUserFeedbackPopup> popup,
                                         std::shared_ptr<IOnlineSettings<SettingsData>> onlineSettings)
    : _dataStore(dataStore), _dateTimeProvider(std::move(dateTimeProvider)),
      _powerupReferences(std::move(powerupReferences)), _saveGame(std::move(saveGame)), _popup(std::move(popup)),
      _onlineSettings(std::move(onlineSettings)) {}

void UserFeedbackService::ShowFeedbackPromptIfNeeded(
    const std::string& cause, int runDistance, const std::vector<std::string>& powerupsPickedUp,
    const Engine::OrderedMap<Level::LevelWorld, std::set<Level::LevelZone>>& visitedAreas) {
    if (_dataStore == nullptr) return;
    // With the default of 10, a save with 9 runs stops here and one with 10 goes on.
    if (_saveGame->stats().totalRuns() < _dataStore->minimumRunsBeforeAsk()) return;
    const SettingsData& settings = _onlineSettings->data();
    // Missing online settings fall back to a default-constructed set; within it, an interval that
    // is not set falls back to the designer's value below.
    const UserFeedbackSettings online = settings.userFeedbackSettings.value_or(UserFeedbackSettings{});
    if (!online.userFeedbackEnabled) return;
    const UserFeedbackSaveData& record = _saveGame->device().userFeedbackData;
    if (!record.allowedToShowFeedbackPrompt) return;

    const Engine::TimeSpan interval = online.userFeedbackFrequencyHours.value_or(_dataStore->frequencyOfFeedbackAsks());
    // The minimum date-time of a first question must not overflow.
    if (record.previousTimeAsked != Engine::DateTime::MinValue &&
        record.previousTimeAsked + interval > _dateTimeProvider->now())
        return;

    const Engine::TimeSpan individual =
        online.userFeedbackIndividualFrequencyHours.value_or(_dataStore->frequencyOfIndividualFeedbackAsks());
    // Holds pointers to the caller's arguments, so it is valid only during this call.
    const UserFeedbackRunFacts facts{runDistance, &powerupsPickedUp, &visitedAreas, _powerupReferences.get()};
    std::vector<const UserFeedbackData*> askable;
    for (const UserFeedbackData* question : _dataStore->feedbackData()) {
        if (question == nullptr) continue;
        const std::string id = question->id();
        // An absent list and an empty one both forbid nothing.
        if (online.disallowedFeedbackIDs && !online.disallowedFeedbackIDs->empty() &&
            std::find(online.disallowedFeedbackIDs->begin(), online.disallowedFeedbackIDs->end(), id) !=
                online.disallowedFeedbackIDs->end())
            continue;
        const auto asked = record.feedbackAsked.find(id);
        // Skipped only while the last ask is recent and was for this version or a newer one. With
        // version 2 recorded, a question at version 3 passes at once, and one at version 2 waits
        // out the individual interval.
        if (asked != record.feedbackAsked.end() && asked->second.Item1 != Engine::DateTime::MinValue &&
            asked->second.Item1 + individual > _dateTimeProvider->now() && asked->second.Item2 >= question->version)
            continue;
        if (question->IsAskable(facts)) askable.push_back(question);
    }
    // The empty check must precede the random pick, which needs an element to choose.
    if (askable.empty() || !_popup) return;
    // cause has no part in the decision; it is handed on with the chosen question.
    _popup->Show({cause, Core::Util::CollectionExtensions::GetRandomElement(askable)});
}

void UserFeedbackService::Reflect(Engine::TypeBuilder<UserFeedbackService>& t) { t.Name("UserFeedbackService"); }

} // namespace Vellgate::Online
