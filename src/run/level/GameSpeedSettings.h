#pragma once
// Designer data of one game mode's speed: the speed a run starts at (also
// the lowest speed it ever runs at), the easing every change follows and
// the speed steps in run order. Read-only at run time.

#include "engine/base/AnimationCurve.h"
#include "run/level/GameSpeedInterval.h"

#include <vector>

namespace Vellgate::Run::Level {

class GameSpeedSettings {
public:
    float initialGameSpeed() const { return _initialGameSpeed; }
    const Engine::AnimationCurve& speedChangeCurve() const { return _speedChangeCurve; }
    const std::vector<GameSpeedInterval>& gameSpeedIntervals() const { return _gameSpeedIntervals; }

    float _initialGameSpeed = 0.0f;
    Engine::AnimationCurve _speedChangeCurve;
    std::vector<GameSpeedInterval> _gameSpeedIntervals;

    static void Reflect(Engine::TypeBuilder<GameSpeedSettings>& t);
};

} // namespace Vellgate::Run::Level
