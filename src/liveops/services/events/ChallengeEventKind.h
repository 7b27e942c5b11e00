#pragma once
// What a challenge kind fixes over its score kind (TBase, a
// TimedChallengeEvent or CountChallengeEvent): the section of the online
// settings that holds its events' records (SettingsSection, an id -> record
// map of SettingsData) and the map of the save that holds their saved
// records (SaveSection, an ISaveGame accessor), and its run mode. The three
// kinds (TimeTrialChallengeEvent, GoldRushChallengeEvent,
// HackBallChallengeEvent) are this template with their sections and name.
//
// The event's settings are the record under its data's id in the current
// online settings, looked up on every use, or the kind's built-in default
// when the section has none (5 free attempts a day, paid ones from 5 up by
// 2 more each step, no schedules: never active); its save record is the
// one under the same id in the kind's map, added on the first look-up.
//
// The mode is made by the factory the composition root hands in, on the
// first read of gameMode, given the event (as TEvent, the interface the
// kind's mode takes); that object serves every run of the event after. A
// factory answering null leaves the event without a mode, and asks again
// at the next read. The mode is the run's, only declared here: this module
// sits below the run.
//
// Fails: made without data, mode factory, save game, online settings or
// clock, ArgumentNullError naming it.

#include "liveops/events/ChallengeEventSaveData.h"
#include "liveops/events/IChallengeEventSettings.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Vellgate::Online {
class IDateTimeProvider;
struct SettingsData;
template <class T>
class IOnlineSettings;
} // namespace Vellgate::Online
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Run {
class ChallengeGameMode;
}

namespace Vellgate::LiveOps::Events {

template <class TBase, class TEvent, auto SettingsSection, auto SaveSection>
class ChallengeEventKind : public TBase {
public:
    using Score = typename TBase::Score;
    using OnlineSettings = Online::IOnlineSettings<Online::SettingsData>;
    using GameModeFactory = std::function<std::shared_ptr<Run::ChallengeGameMode>(TEvent&)>;

    ChallengeEventKind(std::shared_ptr<const typename TBase::Data> data, GameModeFactory gameModeFactory,
                       std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                       std::shared_ptr<OnlineSettings> onlineSettings,
                       std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider);

    std::shared_ptr<Run::ChallengeGameMode> gameMode() override;

    static const IChallengeEventSettings& GetSettings(const OnlineSettings& onlineSettings, std::string_view eventId);
    static ChallengeEventSaveData<Score>& GetSave(Persistence::Save::ISaveGame& saveGame, std::string_view eventId);

private:
    GameModeFactory _gameModeFactory;
    std::shared_ptr<Run::ChallengeGameMode> _gameMode;
};

} // namespace Vellgate::LiveOps::Events
