#pragma once
// The micro-mission controller: each touched micro-mission pickup starts
// one mission drawn uniformly from those of the set that can start in the
// run (nothing while micro missions are locked or one already runs). A
// success raises missionSucceded, pays the reward with the source
// "MicroMissions" and ends the mission quietly; a failure, or the run's
// end while it runs, raises missionStopped. Events from a mission that is
// not the current one are logged and ignored. A mission whose creation
// fails (its reward roll is not exactly one loot) is logged once and never
// drawn again.
//
// Fails: a null provider, ArgumentNullError "missionProvider".

#include "core/logging/Log.h"
#include "economy/IMicroMissions.h"
#include "economy/MissionStartedEventArgs.h"
#include "economy/MissionUpdatedEventArgs.h"
#include "economy/records/IUnlock.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vellgate::Economy {

class IMissionProvider;
class IUnlockService;
class MissionParameters;

class MicroMissions final : public IMicroMissions, public IUnlock {
public:
    static constexpr const char* MicroMissionUnlockKey = "MICRO_MISSION_UNLOCK";

    MicroMissions(std::shared_ptr<IMissionProvider> missionProvider, std::shared_ptr<IUnlockService> unlockService);
    ~MicroMissions() override;

    Engine::EventView<const MissionStartedEventArgs&> missionStarted() override { return _missionStarted.view(); }
    Engine::EventView<const MissionUpdatedEventArgs&> missionStopped() override { return _missionStopped.view(); }
    Engine::EventView<const MissionUpdatedEventArgs&> missionUpdated() override { return _missionUpdated.view(); }
    IsolatedEventView<const MissionUpdatedEventArgs&> missionSucceded() override { return _missionSucceded.view(); }
    bool areMicroMissionsUnlocked() const override;
    IMicroMission* current() const override { return _current.get(); }
    void Start(IMicroMissionRun& run) override;
    void Stop() override;

    std::string unlockKey() const override { return MicroMissionUnlockKey; }
    void OnUnlocked() override {}

private:
    void StartNextMission();
    void StopQuietly();
    void OnMissionSucceeded(IMicroMission& sender);
    void OnMissionFailed(IMicroMission& sender);
    void OnMissionUpdated(IMicroMission& sender);

    static const std::shared_ptr<Core::Logging::Log> log;

    std::shared_ptr<IMissionProvider> _missionProvider;
    std::shared_ptr<IUnlockService> _unlockService;
    IMicroMissionRun* _run = nullptr;
    Engine::Event<const MissionStartedEventArgs&> _missionStarted;
    Engine::Event<const MissionUpdatedEventArgs&> _missionStopped;
    Engine::Event<const MissionUpdatedEventArgs&> _missionUpdated;
    IsolatedEvent<const MissionUpdatedEventArgs&> _missionSucceded;
    std::unique_ptr<IMicroMission> _current;
    // The mission that ended last, kept while its own event may still be
    // on the stack and its listeners may still read it.
    std::unique_ptr<IMicroMission> _ended;
    std::vector<Engine::Subscription> _missionSubscriptions;
    std::set<const MissionParameters*> _unstartable;
};

} // namespace Vellgate::Economy
