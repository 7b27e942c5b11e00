/*
 * Runs a frame-rate benchmark: checks the connection to the spreadsheet, starts a run, records
 * while it is played and uploads the recorded row. BenchmarkManager holds the general parts (run
 * start and end, lane swipes, uploader calls), and FpsBenchmarkManager strings them together in
 * one routine. The routine learns of outcomes by polling fields that callbacks set: the two
 * request messages, where empty means no answer yet, and _isBenchmarkRunCancelled. Ending a run
 * resets the static debug flags, which would otherwise carry over into ordinary play.
 */
#include "debug/FpsBenchmarkManager.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "debug/FpsTracker.h"
#include "debug/SpreadsheetUploader.h"
#include "debug/Spreadsheets.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "engine/routines/WaitUntil.h"
#include "interactables/ShieldPowerup.h"
#include "run/DefaultEndRunSequence.h"
#include "run/IGameController.h"
#include "run/IRunEvents.h"
#include "run/RunIntro.h"
#include "run/input/IInputSimulation.h"
#include "run/input/SwipeDirection.h"
#include "ui/core/IUISystem.h"

#include <cmath>

namespace Vellgate::Debug {

namespace {
const std::shared_ptr<Core::Logging::Log> BenchmarkLog = Core::Logging::Log::Create("FpsBenchmarkManager");
}

using Run::Input::SwipeDirection;

// The seed is read from the _services member, so that member has to be initialised before _random.
BenchmarkManager::BenchmarkManager(Services services) : _services(std::move(services)), _random(_services.seed) {}

// The subscription and the setup routine both use this object, so they are ended before its
// members go.
BenchmarkManager::~BenchmarkManager() {
    _runEnded.Unsubscribe();
    Core::App::RoutineUtil::StopRoutine(_setupRun);
    ClearFlags();
}

void BenchmarkManager::NotifyUser(const std::string& title, const std::string& description) {
    _notices.emplace_back(title, description);
    BenchmarkLog->Info(title + ": " + description);
    if (_services.notify) _services.notify(title, description);
}

// A random lane is drawn anew at each call; an unknown lane name gives None.
SwipeDirection BenchmarkManager::FindLaneDirection(const std::string& lane) {
    if (lane == LeftLaneID) return SwipeDirection::Left;
    if (lane == RightLaneID) return SwipeDirection::Right;
    if (lane == RandomLaneID) return static_cast<SwipeDirection>(_random.Range(0, 4));
    return SwipeDirection::None;
}

// The flags are static and outlast this object, so several paths reset them; a repeated call does
// no harm. Outside a development build there is nothing to reset.
void BenchmarkManager::ClearFlags() {
#ifdef VG_DEVELOPMENT_BUILD
    Run::DefaultEndRunSequence::setDebugAutoRevive(false);
    Interactables::ShieldPowerup::setInfiniteDuration(false);
#endif
}

// Two seconds longer than the uploader's own time-out, so its failure answer can arrive first: a
// time-out of 10 seconds gives a wait of 12.
double BenchmarkManager::AnswerWaitSeconds() const {
    return (_services.spreadsheetUploader ? _services.spreadsheetUploader->timeoutSeconds()
                                          : SpreadsheetUploader::DefaultTimeoutSeconds) +
           2.0;
}

// Returns at once; the answer arrives later in the two fields. The caller clears the message
// beforehand, or an old answer would be taken for the new one.
void BenchmarkManager::SpreadsheetConnectionCheck(const std::string& spreadsheetUrl, const std::string& worksheetId) {
    _services.spreadsheetUploader->ConnectionCheck(spreadsheetUrl, worksheetId,
                                                   [this](const std::string& message, bool success) {
                                                       _connectionCheckRequestMessage = message;
                                                       _connectionCheckRequestSuccess = success;
                                                   });
}

void BenchmarkManager::SpreadsheetUpload(const std::string& spreadsheetUrl, const std::string& worksheetId,
                                         std::vector<std::pair<std::string, std::string>> valuesToUpload) {
    _services.spreadsheetUploader->Upload(spreadsheetUrl, worksheetId, std::move(valuesToUpload),
                                          [this](const std::string& message) { _uploadRequestMessage = message; });
}

// Subscribes to the run's end before starting it, so an end during the start is not missed. If no
// run starts, the subscription and the debug flags are undone and false is returned.
bool BenchmarkManager::StartRun(const std::string& lane) {
    _isBenchmarkRunCancelled = false;
    isInBenchmarkRun = true;
#ifdef VG_DEVELOPMENT_BUILD
    // Before the run starts, so that nothing of it is written.
    if (_services.stopSaving) _services.stopSaving();
    // Set before the start, so they hold from the first moment of the run.
    Run::DefaultEndRunSequence::setDebugAutoRevive(_autoReviveEnabled);
    Interactables::ShieldPowerup::setInfiniteDuration(_shieldEnabled);
#endif
    if (_services.ui) _services.ui->CloseAllPopups();
    Run::IRunEvents* events = _services.gameController ? _services.gameController->runEvents() : nullptr;
    if (events) _runEnded = events->runEnded().Subscribe([this](Run::IRun& run) { HandleOnRunEnded(run); });
    const bool started =
        _services.gameController && _services.gameController->TryStartNewRun(Run::RunIntro::Normal, false);
    if (!started) {
        _runEnded.Unsubscribe();
        ClearFlags();
        isInBenchmarkRun = false;
        return false;
    }
    // The lane is passed by value and kept in the routine, which outlives this call.
    _setupRun = Core::App::RoutineUtil::StartRoutine(SetupRun(lane));
    return true;
}

// Unsubscribes before killing the player, so this deliberate end does not reach HandleOnRunEnded
// and count as a cancelled benchmark.
void BenchmarkManager::EndRun() {
    _runEnded.Unsubscribe();
    Core::App::RoutineUtil::StopRoutine(_setupRun);
    ClearFlags();
    if (_services.forceKillPlayer) _services.forceKillPlayer();
    if (_services.ui) _services.ui->CloseCurrentPopup();
    isInBenchmarkRun = false;
}

// Reached when the run ends without EndRun. The flag it sets stops the random lane changes and
// tells the benchmark routine to give up.
void BenchmarkManager::HandleOnRunEnded(Run::IRun&) {
    _runEnded.Unsubscribe();
    Core::App::RoutineUtil::StopRoutine(_setupRun);
    ClearFlags();
    _isBenchmarkRunCancelled = true;
    isInBenchmarkRun = false;
}

// With the shield on, the lane swipes wait until the shield has been started; without it they
// begin at once.
Engine::Routine BenchmarkManager::SetupRun(std::string lane) {
    if (_shieldEnabled) co_yield ActivateShield();
    co_yield GoToLane(FindLaneDirection(lane), true);
}

Engine::Routine BenchmarkManager::ActivateShield() {
    // Without an inNormalRunState function the state counts as not reached, and the wait goes on
    // until the routine is stopped.
    while (!(_services.inNormalRunState && _services.inNormalRunState()))
        co_yield nullptr;
    if (_services.startShield) _services.startShield();
}

// Enforced, it sends the same swipe three times, half a second apart, so a single swipe without
// effect does not decide the lane. Otherwise it sends one swipe and ends at once.
Engine::Routine BenchmarkManager::GoToLane(SwipeDirection direction, bool enforced) {
    if (!enforced) {
        _services.inputSimulation->TriggerSwipeStart(direction);
        co_return;
    }
    for (int i = 0; i < 3; ++i) {
        _services.inputSimulation->TriggerSwipeStart(direction);
        co_yield Engine::WaitForSeconds(0.5f);
    }
}

Engine::Routine BenchmarkManager::RandomlyChangeLane(int totalLaneChanges, float interval) {
    for (int changes = 0; changes < totalLaneChanges && !_isBenchmarkRunCancelled; ++changes) {
        co_yield Engine::WaitForSeconds(interval);
        // Tested again because the run can end during the wait, and a swipe should not follow it.
        if (_isBenchmarkRunCancelled) break;
        co_yield GoToLane(FindLaneDirection(RandomLaneID), false);
    }
}

FpsBenchmarkManager::FpsBenchmarkManager(std::shared_ptr<Spreadsheets> spreadsheets,
                                         std::shared_ptr<FpsTracker> fpsTracker, Services services)
    : BenchmarkManager(std::move(services)), _spreadsheets(std::move(spreadsheets)),
      _fpsTracker(std::move(fpsTracker)) {}

// Runs before the base destructor. The routine and the recorder's callback both use this object,
// so both are stopped first.
FpsBenchmarkManager::~FpsBenchmarkManager() {
    Core::App::RoutineUtil::StopRoutine(_benchmark);
    if (_fpsTracker) _fpsTracker->StopRecording();
}

Engine::RoutineHandle FpsBenchmarkManager::StartFpsBenchmark(const std::string& lane, float testDuration,
                                                             int fpsSampleRate, bool shieldEnabled,
                                                             bool autoReviveEnabled) {
    // Must come before the settings below, as it ends a benchmark still under way and sets
    // _finished to true.
    StopBenchmark();
    _shieldEnabled = shieldEnabled;
    _autoReviveEnabled = autoReviveEnabled;
    _finished = false;
    _benchmark = Core::App::RoutineUtil::StartRoutine(StartFpsBenchmarkRoutine(lane, testDuration, fpsSampleRate));
    return _benchmark;
}

// Stops the routine first, so it cannot react to the run ending. EndRun is called only for a
// benchmark run, as it would otherwise kill the player in an ordinary one.
void FpsBenchmarkManager::StopBenchmark() {
    Core::App::RoutineUtil::StopRoutine(_benchmark);
    _benchmark = {};
    if (_fpsTracker) _fpsTracker->StopRecording();
    if (isInBenchmarkRun) EndRun();
    ClearFlags();
    _finished = true;
}

// Called by the recorder once it has its row. The run is over before the upload starts, so the
// wait for the answer does not depend on the run.
void FpsBenchmarkManager::HandleOnFpsRunEnded(const std::vector<std::pair<std::string, std::string>>& valuesToUpload) {
    EndRun();
    SpreadsheetUpload(_spreadsheets->benchmarkSpreadsheet.spreadsheetUrl(), BenchmarkSpreadsheet::fpsWorksheetId,
                      valuesToUpload);
}

Engine::Routine FpsBenchmarkManager::StartFpsBenchmarkRoutine(std::string lane, float testDuration, int fpsSampleRate) {
    _connectionCheckRequestMessage.clear();
    _uploadRequestMessage.clear();
    // Refused before any request is sent or run started.
    if (testDuration <= 0.0f || fpsSampleRate < 1) {
        NotifyUser("Benchmark setup", "Increase duration or sample rate");
        _finished = true;
        co_return;
    }
    NotifyUser("Connectivity", "Checking.. Please wait.");
    SpreadsheetConnectionCheck(_spreadsheets->benchmarkSpreadsheet.spreadsheetUrl(),
                               BenchmarkSpreadsheet::fpsWorksheetId);
    // The uploader answers within its time-out; the wait ends then at the latest.
    for (double waited = 0.0; _connectionCheckRequestMessage.empty() && waited < AnswerWaitSeconds(); waited += 1.0)
        co_yield Engine::WaitForSecondsRealtime(1.0f);
    // Silence counts as a failed check, so no run is started whose figures could not be delivered.
    if (_connectionCheckRequestMessage.empty()) {
        _connectionCheckRequestMessage = SpreadsheetUploader::FailureMessage;
        _connectionCheckRequestSuccess = false;
    }
    NotifyUser("Connectivity Result", _connectionCheckRequestMessage);
    if (!_connectionCheckRequestSuccess) {
        _finished = true;
        co_return;
    }
    if (!StartRun(lane)) {
        NotifyUser("Benchmark setup", "No run could be started");
        _finished = true;
        co_return;
    }
    _fpsTracker->StartRecording(testDuration, fpsSampleRate,
                                [this](const FpsTracker::Row& row) { HandleOnFpsRunEnded(row); });
    // A duration of 30 seconds gives 15 lane changes. The routine stays in this call until they
    // are done or the run is cancelled, and looks for an upload answer only afterwards.
    if (lane == RandomLaneID && testDuration > ChangeLaneInterval)
        co_yield RandomlyChangeLane(static_cast<int>(std::floor(testDuration * 0.5f)), ChangeLaneInterval);
    double uploadWaited = 0.0;
    while (true) {
        // Tested before the cancellation, so an answer that has arrived is reported in any case.
        if (!_uploadRequestMessage.empty()) {
            NotifyUser("FPS Benchmark Upload", _uploadRequestMessage);
            break;
        }
        if (_isBenchmarkRunCancelled) {
            _fpsTracker->StopRecording();
            NotifyUser("FPS Benchmark", "The run ended before the recording; nothing was sent");
            break;
        }
        // Counts only while the recorder is idle, so a long recording does not use up the time
        // allowed for the upload. With a limit of 12 the 13th such pass gives up.
        if (!_fpsTracker->isRecording()) uploadWaited += 1.0;
        if (uploadWaited > AnswerWaitSeconds()) {
            NotifyUser("FPS Benchmark Upload", SpreadsheetUploader::FailureMessage);
            break;
        }
        co_yield Engine::WaitForSecondsRealtime(1.0f);
    }
    ClearFlags();
    _finished = true;
}

// Registers the name alone; the manager has no reflected fields.
void FpsBenchmarkManager::Reflect(Engine::TypeBuilder<FpsBenchmarkManager>& t) { t.Name("FpsBenchmarkManager"); }

} // namespace Vellgate::Debug
