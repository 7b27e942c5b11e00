/*
 * Runs one micro mission at a time: it draws a startable mission, subscribes to its events and
 * passes them on as its own. Start must come first because it stores the run that StartNextMission
 * uses. Success, failure and Stop all end in StopQuietly, after which no mission is current until
 * StartNextMission is called again.
 */
#include "economy/MicroMissions.h"

#include "economy/IMicroMission.h"
#include "economy/IMissionProvider.h"
#include "economy/Loot.h"
#include "economy/MissionParameters.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"

namespace Vellgate::Economy {

const std::shared_ptr<Core::Logging::Log> MicroMissions::log = Core::Logging::Log::Create("MicroMissions");

MicroMissions::MicroMissions(std::shared_ptr<IMissionProvider> missionProvider,
                             std::shared_ptr<IUnlockService> unlockService)
    : _missionProvider(std::move(missionProvider)), _unlockService(std::move(unlockService)),
      _missionSucceded(log, "missionSucceded") {
    if (!_missionProvider) throw Engine::ArgumentNullError("missionProvider");
}

// The handlers capture this, so they are removed before the other members are destroyed.
MicroMissions::~MicroMissions() { _missionSubscriptions.clear(); }

// The unlock service is optional, unlike the mission provider; without it the missions count as
// locked.
bool MicroMissions::areMicroMissionsUnlocked() const { return _unlockService && _unlockService->IsUnlocked(*this); }

void MicroMissions::Start(IMicroMissionRun& run) {
    if (_current) {
        log->Error("Start: Already started.");
        return;
    }
    // The run is stored even while the missions are locked, so a later StartNextMission can use
    // it. Only its address is kept, so it must outlive that use.
    _run = &run;
    if (areMicroMissionsUnlocked()) StartNextMission();
}

void MicroMissions::StartNextMission() {
    // A mission still in progress is ended here without a missionStopped event.
    StopQuietly();
    std::unique_ptr<IMicroMission> mission;
    // Each pass starts a mission, returns, or adds the chosen entry to _unstartable, which the
    // filter then refuses. With three acceptable missions of which two are broken, the third draw
    // at the latest succeeds.
    while (!mission) {
        MissionParameters* chosen = _missionProvider->GetRandomMission([this](MissionParameters& parameters) {
            return !_unstartable.contains(&parameters) && parameters.CanStart(*_run);
        });
        if (!chosen) return;
        try {
            mission = chosen->StartMission(*_run);
            // A null mission is turned into the same error as broken data, so the handler below
            // leaves it out too. Other exception types pass through to the caller.
            if (!mission) throw Engine::InvalidDataError("The mission's parameters created no mission.");
        } catch (const Engine::InvalidDataError& e) {
            // Dropped for the rest of the session so that one broken entry
            // neither ends the game at a pickup nor is logged at every one.
            _unstartable.insert(chosen);
            log->Error(std::string("A mission of the set cannot start and is left out: ") + e.what());
        }
    }
    // Set before the subscriptions, because the handlers compare the sender with _current and
    // reject any other mission.
    _current = std::move(mission);
    _missionSubscriptions.push_back(
        _current->succeeded().Subscribe([this](IMicroMission& sender) { OnMissionSucceeded(sender); }));
    _missionSubscriptions.push_back(
        _current->failed().Subscribe([this](IMicroMission& sender) { OnMissionFailed(sender); }));
    _missionSubscriptions.push_back(
        _current->updated().Subscribe([this](IMicroMission& sender) { OnMissionUpdated(sender); }));
    _missionStarted.Publish(MissionStartedEventArgs{_current.get()});
}

void MicroMissions::StopQuietly() {
    if (!_current) return;
    // Cleared before Fail, so that the failure does not come back through OnMissionFailed and get
    // published as a stop.
    _missionSubscriptions.clear();
    if (_current->state() == MissionState::Started) _current->Fail();
    // The mission is parked, not destroyed, because this can run inside one of its own events. It
    // lives on until the next ended mission replaces it.
    _ended = std::move(_current);
}

void MicroMissions::Stop() {
    if (!_current) return;
    // A listener of the success may end the run before the payout: the
    // mission is not reported as stopped after it succeeded.
    if (_current->state() != MissionState::Succeeded) _missionStopped.Publish(MissionUpdatedEventArgs{_current.get()});
    StopQuietly();
}

void MicroMissions::OnMissionSucceeded(IMicroMission& sender) {
    if (&sender != _current.get()) {
        log->Error("OnMissionSucceeded: sender is not current mission.");
        return;
    }
    // A listener may call Stop, which empties _current; this pointer still reaches the mission,
    // then held in _ended, for the payout below.
    IMicroMission* mission = _current.get();
    _missionSucceded.Publish(MissionUpdatedEventArgs{mission});
    mission->reward().Payout("MicroMissions");
    StopQuietly();
}

void MicroMissions::OnMissionFailed(IMicroMission& sender) {
    if (&sender != _current.get()) {
        log->Error("OnMissionFailed: sender is not current mission.");
        return;
    }
    // A failure is published as missionStopped; there is no separate event for it.
    Stop();
}

void MicroMissions::OnMissionUpdated(IMicroMission& sender) {
    if (&sender != _current.get()) {
        log->Error("OnMissionUpdated: sender is not current mission.");
        return;
    }
    _missionUpdated.Publish(MissionUpdatedEventArgs{_current.get()});
}

} // namespace Vellgate::Economy
