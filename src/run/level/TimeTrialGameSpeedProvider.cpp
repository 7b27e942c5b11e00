/*
 * Works on one speed, _baseTargetSpeed: boosts and stumbles change it between frames, and DoUpdate
 * decays it, then copies it to the two published speeds. InitializeSpeed sets all three alike, so
 * the getters agree before the first update.
 */
#include "run/level/TimeTrialGameSpeedProvider.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/GameSpeedCollection.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/level/TimeTrialSpeedSettings.h"

#include <algorithm>

namespace Vellgate::Run::Level {

TimeTrialGameSpeedProvider::TimeTrialGameSpeedProvider(const TimeTrialSpeedSettings* speedSettings)
    : _speedSettings(speedSettings) {
    // Every other method uses the settings without a null check, so this one guards them all. The
    // settings are borrowed and must outlive the provider.
    if (!_speedSettings) throw Engine::ArgumentNullError("speedSettings");
    _gameSpeed = _runningSpeed = _baseTargetSpeed = _speedSettings->minSpeed();
}

TimeTrialGameSpeedProvider::~TimeTrialGameSpeedProvider() = default;

void TimeTrialGameSpeedProvider::InitializeSpeed(const Persistence::Save::ResumeRunSaveData* resumeData) {
    const float speed = resumeData && resumeData->savedGameSpeedData() ? resumeData->savedGameSpeedData()->gameSpeed
                                                                       : _speedSettings->minSpeed();
    _gameSpeed = _runningSpeed = _baseTargetSpeed = speed;
}

void TimeTrialGameSpeedProvider::DoUpdate(float deltaTime) {
    const float min = _speedSettings->minSpeed();
    if (_baseTargetSpeed > min) {
        // The loss is proportional: at speed 20, a decay of 0.1 and a frame of 0.02 s it is 0.04,
        // leaving 19.96. A long frame can overshoot the minimum, hence the clamp.
        _baseTargetSpeed -= _baseTargetSpeed * _speedSettings->decay() * deltaTime;
        if (_baseTargetSpeed < min) _baseTargetSpeed = min;
    }
    _gameSpeed = _baseTargetSpeed;
    // Published before _runningSpeed is written, so a listener that reads runningSpeed() here
    // still gets the previous value.
    _onGameSpeedChanged.Publish(_gameSpeed);
    _runningSpeed = _baseTargetSpeed;
    _onRunningSpeedChanged.Publish(_runningSpeed);
}

Persistence::Save::GameSpeedCollection TimeTrialGameSpeedProvider::GetCurrentSpeedSettings() const {
    Persistence::Save::GameSpeedCollection speed;
    // This is the field InitializeSpeed reads back. A boost or stumble since the last update is
    // not in it yet.
    speed.gameSpeed = _gameSpeed;
    return speed;
}

float TimeTrialGameSpeedProvider::minSpeed() const { return _speedSettings->minSpeed(); }

float TimeTrialGameSpeedProvider::maxSpeed() const { return _speedSettings->maxSpeed(); }

// A ratio to the minimum, not a 0 to 1 range: speed 15 over a minimum of 10 gives 1.5.
float TimeTrialGameSpeedProvider::normalizedSpeed() const { return _gameSpeed / _speedSettings->minSpeed(); }

void TimeTrialGameSpeedProvider::ActivateSpeedBoost() {
    // At speed 28 with a boost of 5 and a maximum of 30 the result is 30, not 33.
    _baseTargetSpeed = std::min(_speedSettings->maxSpeed(), _baseTargetSpeed + _speedSettings->boost());
}

void TimeTrialGameSpeedProvider::Stumble() {
    _baseTargetSpeed *= _speedSettings->stumbleSpeedDecreaseMultiplier();
    if (_baseTargetSpeed < _speedSettings->minSpeed()) _baseTargetSpeed = _speedSettings->minSpeed();
}

void TimeTrialGameSpeedProvider::Reflect(Engine::TypeBuilder<TimeTrialGameSpeedProvider>& t) {
    t.Name("TimeTrialGameSpeedProvider").Implements<IGameSpeedProvider>().Implements<IGameSpeedProviderAdmin>();
}

} // namespace Vellgate::Run::Level
