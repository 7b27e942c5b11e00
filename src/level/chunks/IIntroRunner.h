#pragma once
// The runner as the intro chunk directs it: its intro animation, idle
// variations, hack-ball bombs and danger state. The run core implements it;
// the level sees the runner only through such calls (as through
// ITrackRunner).

#include "engine/base/Event.h"

namespace Vellgate::Level {

class IIntroRunner {
public:
    virtual ~IIntroRunner() = default;
    virtual void StartIntroSequence() = 0;
    // Puts idle variation clipIndex into the runner's idle-variation slot and plays it.
    virtual void PlayIdleVariation(int clipIndex) = 0;
    virtual void ToggleHackBombsActive(int numberOfBallsActive) = 0;
    virtual bool isInDangerState() const = 0;
    virtual void IncreaseDangerState() = 0;
    virtual void ToggleDangerEffectActive(bool active) = 0;
    // The runner's intro animation has ended: it stands at its start.
    virtual Engine::EventView<> introSequenceEnded() = 0;
};

} // namespace Vellgate::Level
