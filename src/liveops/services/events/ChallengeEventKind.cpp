/*
 * Ties a challenge event to its records in the online settings and the save, and to its run mode.
 * The constructor gives the base class two look-up functions that go through GetSettings and
 * GetSave with the event's id, so the base never needs to know the kind's sections. The mode is
 * made apart from these, when gameMode is first read.
 */
#include "liveops/services/events/ChallengeEventKind.h"

#include "economy/RequiredArgument.h"
#include "engine/base/Errors.h"
#include "liveops/events/ChallengeEventSettings.h"
#include "liveops/events/ChangeableChallengeEventSaveData.h"
#include "liveops/services/events/GoldRushChallengeEvent.h"
#include "liveops/services/events/HackBallChallengeEvent.h"
#include "liveops/services/events/TimeTrialChallengeEvent.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ISaveGame.h"

#include <string>

namespace Vellgate::LiveOps::Events {

using Economy::Required;

// The look-ups share ownership of the settings and the save, and each keeps its own copy of the
// id. Null data gives an empty id here instead of being dereferenced. The data is passed on as a
// copy, not moved, because the other arguments read it too and their order of evaluation is not
// fixed.
template <class TBase, class TEvent, auto SettingsSection, auto SaveSection>
ChallengeEventKind<TBase, TEvent, SettingsSection, SaveSection>::ChallengeEventKind(
    std::shared_ptr<const typename TBase::Data> data, GameModeFactory gameModeFactory,
    std::shared_ptr<Persistence::Save::ISaveGame> saveGame, std::shared_ptr<OnlineSettings> onlineSettings,
    std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider)
    : TBase(
          std::move(dateTimeProvider),
          [online = Required(std::move(onlineSettings), "onlineSettings"),
           id = data ? data->id() : std::string()]() -> const IEventSettings* { return &GetSettings(*online, id); },
          [save = Required(std::move(saveGame), "saveGame"),
           id = data ? data->id() : std::string()]() -> ChallengeEventSaveData<Score>& { return GetSave(*save, id); },
          data),
      _gameModeFactory(std::move(gameModeFactory)) {
    // Tests the member, as the parameter has been moved from. The base is already built by now, so
    // a failure there comes first.
    if (!_gameModeFactory) throw Engine::ArgumentNullError("gameModeFactory");
}

template <class TBase, class TEvent, auto SettingsSection, auto SaveSection>
std::shared_ptr<Run::ChallengeGameMode> ChallengeEventKind<TBase, TEvent, SettingsSection, SaveSection>::gameMode() {
    // The mode is stored only once the factory returns, so a factory must not read gameMode on the
    // event it is given: that would call it again.
    if (!_gameMode) _gameMode = _gameModeFactory(*this);
    return _gameMode;
}

template <class TBase, class TEvent, auto SettingsSection, auto SaveSection>
const IChallengeEventSettings&
ChallengeEventKind<TBase, TEvent, SettingsSection, SaveSection>::GetSettings(const OnlineSettings& onlineSettings,
                                                                             std::string_view eventId) {
    // One immutable record per kind, shared by its events.
    static const ChallengeEventSettings defaultSettings;
    const auto& section = onlineSettings.data().*SettingsSection;
    const auto found = section.find(std::string(eventId));
    // Both branches are existing records seen through the interface, so the result is a reference
    // to one of them and not a copy.
    return found == section.end() ? static_cast<const IChallengeEventSettings&>(defaultSettings) : found->second;
}

template <class TBase, class TEvent, auto SettingsSection, auto SaveSection>
ChallengeEventSaveData<typename TBase::Score>&
ChallengeEventKind<TBase, TEvent, SettingsSection, SaveSection>::GetSave(Persistence::Save::ISaveGame& saveGame,
                                                                         std::string_view eventId) {
    // SaveSection is a member function and has to be called, unlike SettingsSection, which is a
    // data member.
    return (saveGame.*SaveSection)().GetEventSaveData(eventId);
}

template class ChallengeEventKind<TimedChallengeEvent, ITimedChallengeEvent,
                                  &Online::SettingsData::timeTrialChallengeEvents,
                                  &Persistence::Save::ISaveGame::timeTrialChallengeEvents>;
// Shares its base and interface with the next one; only the two sections tell them apart, so both
// must name the same kind.
template class ChallengeEventKind<CountChallengeEvent, ICountChallengeEvent,
                                  &Online::SettingsData::goldRushChallengeEvents,
                                  &Persistence::Save::ISaveGame::goldRushChallengeEvents>;
template class ChallengeEventKind<CountChallengeEvent, ICountChallengeEvent,
                                  &Online::SettingsData::hackBallChallengeEvents,
                                  &Persistence::Save::ISaveGame::hackBallChallengeEvents>;

} // namespace Vellgate::LiveOps::Events
