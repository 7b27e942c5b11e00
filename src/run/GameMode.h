#pragma once
// A way of playing a run (the endless normal run, the challenge modes): it
// builds its runs and runs its own game-over sequence. Least form: the
// run-core issue adds the normal mode and the factories; a mode names its
// in-run screen, its challenge intro (none for the normal run) and its
// game-speed provider.

#include <memory>

namespace Vellgate::UI::Run {
class IngameScreenBase;
}

namespace Vellgate::Run::Level {
class IGameSpeedProviderAdmin;
}

namespace Vellgate::Run {

class ChallengeIntroParameters;
class IRun;
class Run;

class GameMode {
public:
    virtual ~GameMode() = default;

    // Called by the bindings right after construction.
    virtual void Init() {}
    // A new run of this mode with its level, generation not yet started.
    virtual std::shared_ptr<Run> PrepareRun() = 0;
    // The mode's end-of-run sequence for a finished run.
    virtual void HandleGameOver(IRun& run) = 0;

    // The screen shown during this mode's runs, or null.
    virtual UI::Run::IngameScreenBase* ingameScreen() const = 0;
    // Null for modes without a challenge intro.
    virtual const ChallengeIntroParameters* challengeIntroParameters() const { return nullptr; }
    virtual Level::IGameSpeedProviderAdmin* gameSpeedProviderAdmin() const = 0;
};

} // namespace Vellgate::Run
