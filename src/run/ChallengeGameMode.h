#pragma once
// The base of the challenge modes (time trial, gold rush, hack ball): game
// modes without revives over the base generation stack, each extending
// PrepareRun with its own rules. Least form: the challenge issue adds the
// modes, their payloads and their intro parameters. It sits beside the
// game mode because the run core lies below the challenge events.

#include "run/GameMode.h"

namespace Vellgate::Run {

class ChallengeGameMode : public GameMode {
public:
    using GameMode::GameMode;
    bool canRevive() const override { return false; }
};

} // namespace Vellgate::Run
