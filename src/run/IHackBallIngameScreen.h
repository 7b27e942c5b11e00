#pragma once
// What the hack-ball mode asks of its in-run screen during a throw, in
// this order: StartQuickTimeEvent (the tap-to-throw timing game as a
// routine the mode waits for: the arrow swings with the throw data's sweep
// time, loops and easing, and the routine ends at the player's first tap
// or when the sweeps are used up), GetArrowAbsoluteXPosition (the arrow's
// absolute offset from the centre at the tap, or the arrow limit without a
// tap), PlayFeedbackSequence (the throw's verdict) and OnHackBallHit (the
// ball arrived: points, shake and colour). Init is called as each run is
// prepared. The in-run screen implements it; the autopilot and the tests
// bring their own.

#include "engine/routines/Routine.h"

namespace Vellgate::Interactables {
class ThrowHackBallData;
}

namespace Vellgate::LiveOps::Events {
class ICountChallengeEvent;
}

namespace Vellgate::Localization {
class StringIDKey;
}

namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::Run {

class HackBallGameMode;

class IHackBallIngameScreen {
public:
    virtual ~IHackBallIngameScreen() = default;
    virtual void Init(LiveOps::Events::ICountChallengeEvent& challengeEvent, HackBallGameMode& gameMode) = 0;
    virtual Engine::Routine StartQuickTimeEvent(const Interactables::ThrowHackBallData& data) = 0;
    virtual float GetArrowAbsoluteXPosition() const = 0;
    virtual void PlayFeedbackSequence(const Localization::StringIDKey& text) = 0;
    virtual void OnHackBallHit(int scoreGained, float shake, const UI::Core::ColorAsset* scoreColor) = 0;
};

} // namespace Vellgate::Run
