#pragma once
// The hack-ball challenge mode, as far as the pickups need it: the
// class-wide hackBallPickedUp, raised for each hack ball the runner picks
// up in this mode (the runner's sound and effects follow it). The mode's
// own rules arrive with the challenge modes.

#include "engine/base/Event.h"
#include "run/GameMode.h"

namespace Vellgate::Run {

class HackBallGameMode : public GameMode {
public:
    using GameMode::GameMode;

    static Engine::EventView<> hackBallPickedUp() { return HackBallPickedUpEvent().view(); }
    static void RaiseHackBallPickedUp() { HackBallPickedUpEvent().Publish(); }

private:
    static Engine::Event<>& HackBallPickedUpEvent() {
        static Engine::Event<> event;
        return event;
    }
};

} // namespace Vellgate::Run
