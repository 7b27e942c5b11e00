#pragma once
// The frame-rate benchmark: plays a real run hands-free, records its frame
// times (FpsTracker) and posts the row to the benchmark spreadsheet
// (SpreadsheetUploader), telling the tester each step through the debug
// notice (title, description) and the log.
//
// StartFpsBenchmark(lane, duration, sampleRate, shield, autoRevive): a
// duration not above 0 or a sample rate below 1 is refused ("Benchmark
// setup", "Increase duration or sample rate"); then the connection check
// ("Connectivity", "Checking.. Please wait.", then "Connectivity Result"
// with its message; a failed check ends here); then a run without energy
// ("Benchmark setup", "No run could be started" when none starts). The run
// is steered to its lane by three swipes 0.5 s apart (after the shield has
// started in the normal running state when asked for); "Random Movement"
// adds floor(duration / 2) seeded random swipes, one every 2 s. When the
// recording completes the runner is killed and the row uploaded ("FPS
// Benchmark Upload" with the answer); a run that ends by itself first
// cancels the benchmark and nothing is sent.
//
// The class-wide DefaultEndRunSequence::debugAutoRevive and
// ShieldPowerup::infiniteDuration are set only by StartRun and cleared at every end of a
// benchmark run and whenever the benchmark stops; a build without the
// development switch never sets them.
//
// Tools change no saved state: StartRun first stops the save game writing
// for the rest of the session (stopSaving), so neither the run's payout
// nor any later save reaches the files; a restart plays on from them.
//
// Main thread only; the routines run on the global runner.

#include "engine/base/Random.h"
#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
class Routine;
} // namespace Engine

namespace Vellgate::Run {
class IGameController;
class IRun;
} // namespace Vellgate::Run
namespace Vellgate::Run::Input {
class IInputSimulation;
enum class SwipeDirection : std::int32_t;
} // namespace Vellgate::Run::Input
namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Debug {

class FpsTracker;
class SpreadsheetUploader;
class Spreadsheets;

class BenchmarkManager {
public:
    static constexpr const char* LeftLaneID = "Left Lane";
    static constexpr const char* RightLaneID = "Right Lane";
    static constexpr const char* CenterLaneID = "Center Lane";
    static constexpr const char* RandomLaneID = "Random Movement";

    // What the benchmark drives; the functions stand for the application's
    // run state and the powerups, which live above this module.
    struct Services {
        std::shared_ptr<SpreadsheetUploader> spreadsheetUploader;
        // May be null (no popups to close).
        std::shared_ptr<UI::Core::IUISystem> ui;
        std::shared_ptr<Run::IGameController> gameController;
        std::shared_ptr<Run::Input::IInputSimulation> inputSimulation;
        // Whether the in-run state machine is in its normal running state.
        std::function<bool()> inNormalRunState;
        std::function<void()> forceKillPlayer;
        std::function<void()> startShield;
        // Stops the save game writing until the process ends (development
        // builds only).
        std::function<void()> stopSaving;
        // The debug notice; the log always has it too.
        std::function<void(const std::string& title, const std::string& description)> notify;
        std::int32_t seed = 0;
    };

    explicit BenchmarkManager(Services services);
    virtual ~BenchmarkManager();
    BenchmarkManager(const BenchmarkManager&) = delete;
    BenchmarkManager& operator=(const BenchmarkManager&) = delete;

    bool isInBenchmarkRun = false;

    // False (and nothing left set) when no run could be started.
    bool StartRun(const std::string& lane);
    void EndRun();
    void NotifyUser(const std::string& title, const std::string& description);
    Run::Input::SwipeDirection FindLaneDirection(const std::string& lane);
    // Every notice so far, (title, description), oldest first.
    const std::vector<std::pair<std::string, std::string>>& notices() const { return _notices; }

protected:
    void SpreadsheetConnectionCheck(const std::string& spreadsheetUrl, const std::string& worksheetId);
    void SpreadsheetUpload(const std::string& spreadsheetUrl, const std::string& worksheetId,
                           std::vector<std::pair<std::string, std::string>> valuesToUpload);
    Engine::Routine RandomlyChangeLane(int totalLaneChanges, float interval);
    Engine::Routine GoToLane(Run::Input::SwipeDirection direction, bool enforced);
    Engine::Routine ActivateShield();
    Engine::Routine SetupRun(std::string lane);
    // Clears both cheat flags.
    void ClearFlags();
    // The longest wait for an answer: the request's time-out and a little.
    double AnswerWaitSeconds() const;

    Services _services;
    bool _shieldEnabled = false;
    bool _autoReviveEnabled = false;
    std::string _connectionCheckRequestMessage;
    bool _connectionCheckRequestSuccess = false;
    std::string _uploadRequestMessage;
    bool _isBenchmarkRunCancelled = false;

private:
    void HandleOnRunEnded(Run::IRun& run);
    Engine::Subscription _runEnded;
    Engine::RoutineHandle _setupRun;
    Engine::Random _random;
    std::vector<std::pair<std::string, std::string>> _notices;
};

class FpsBenchmarkManager final : public BenchmarkManager {
public:
    static constexpr float ChangeLaneInterval = 2.0f;

    FpsBenchmarkManager(std::shared_ptr<Spreadsheets> spreadsheets, std::shared_ptr<FpsTracker> fpsTracker,
                        Services services);
    ~FpsBenchmarkManager() override;

    Engine::RoutineHandle StartFpsBenchmark(const std::string& lane, float testDuration, int fpsSampleRate,
                                            bool shieldEnabled, bool autoReviveEnabled);
    // Stops a running benchmark: the recording ends, nothing is sent, the
    // flags are cleared.
    void StopBenchmark();
    // Whether the last benchmark has ended (any way).
    bool finished() const { return _finished; }

    static void Reflect(Engine::TypeBuilder<FpsBenchmarkManager>& t);

private:
    Engine::Routine StartFpsBenchmarkRoutine(std::string lane, float testDuration, int fpsSampleRate);
    void HandleOnFpsRunEnded(const std::vector<std::pair<std::string, std::string>>& valuesToUpload);

    std::shared_ptr<Spreadsheets> _spreadsheets;
    std::shared_ptr<FpsTracker> _fpsTracker;
    Engine::RoutineHandle _benchmark;
    bool _finished = true;
};

} // namespace Vellgate::Debug
