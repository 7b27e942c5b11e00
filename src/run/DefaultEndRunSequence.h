#pragma once
// The end of a run after a fatal hit: the camera turns to the death (the
// falling-death camera for Fall and FallBackwards), then after a delay in
// game seconds that depends on the hit (short for Moving, Fall and
// FallBackwards, long for StraightLowHigh, medium otherwise) either the run
// is revived at once (debugAutoRevive), the revival popup is offered
// (CanRevive), or the run ends. A key revive raises the next key cost.
//
// A sequence belongs to one run: it acts only while stillCurrent(run)
// holds (the run is current and the in-run machine is in death), so a
// stale wait or popup answer can no longer end, revive or open a popup on
// a later run. Stop cancels the wait.
//
// CanRevive: enough runs in the save's statistics, the revive onboarding
// key completed, a mode that allows revives, and the players' journey at
// its first chapter's first reward. Without a journey chapter or reward
// it is false, with an error logged.

#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "run/IEndRunSequence.h"
#include "run/character/CollisionType.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
}

namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Run {
class RevivalPopup;
}

namespace Vellgate::Run::Camera {
class CameraState;
}

namespace Vellgate::Run::Level {
class GameData;
class IGameTime;
} // namespace Vellgate::Run::Level

namespace Vellgate::Tests {
struct DebugAutoReviveAccess;
}

namespace Vellgate::Debug {
class BenchmarkManager;
}

namespace Vellgate::Run {

class IGameController;

class DefaultEndRunSequence final : public IEndRunSequence {
public:
    struct Parts {
        // Resolved when the sequence acts (the controller is made after the run state).
        Engine::Provider<IGameController> gameController;
        Core::States::IStateMachine<Camera::CameraState>* cameraMachine = nullptr;
        std::shared_ptr<Level::GameData> gameData;
        std::shared_ptr<UI::Core::IUISystem> ui;
        std::shared_ptr<Persistence::Save::ISaveGame> stats;
        std::shared_ptr<LiveOps::Progression::IPlayersJourneyService> playersJourney;
        // Resolved when a revive is offered (the UI makes its views once
        // loading has given it its resources).
        Engine::Provider<UI::Run::RevivalPopup> revivalPopup;
        std::shared_ptr<Level::IGameTime> gameTime;
    };

    DefaultEndRunSequence(Parts parts, std::function<bool(const IRun&)> stillCurrent);
    ~DefaultEndRunSequence() override;

    void StartSequence(IRun& run) override;
    void Stop() override;
    // For the run of the sequence (false without one).
    bool CanRevive() const;
    float GetRevivePopupDelayForCollision(Character::CollisionType collisionType) const;

    static bool debugAutoRevive() { return _debugAutoRevive; }

private:
    friend struct Tests::DebugAutoReviveAccess;
    friend class Debug::BenchmarkManager;
    static void setDebugAutoRevive(bool value) { _debugAutoRevive = value; }
    static bool _debugAutoRevive;
    static const std::shared_ptr<Core::Logging::Log> _log;

    void CheckForRevive();
    // A show request dropped (another popup waited for its screenshot)
    // would leave the run in its death for ever: the popup is asked again
    // each frame until it is on the stack or has been answered.
    Engine::Routine AskAgainUntilShown(std::shared_ptr<UI::Run::RevivalPopup> popup, unsigned generation);
    void OnRevivalPopupHid(IRun& run, bool didRevive, int revivalType, bool reviveWithAdOption);
    bool StillCurrent() const { return _run && _stillCurrent && _stillCurrent(*_run); }

    Parts _parts;
    std::function<bool(const IRun&)> _stillCurrent;
    IRun* _run = nullptr;
    Engine::RoutineHandle _wait;
    Engine::RoutineHandle _askAgain;
    // Makes a popup answer given after Stop or a later start land nowhere.
    unsigned _generation = 0;
};

} // namespace Vellgate::Run
