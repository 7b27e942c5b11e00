#pragma once
// One step of the run's speed schedule: once the run's interval progress
// has passed startRunTime (and the step before it has finished), the speed
// eases to maxSpeed over changeTime seconds of progress.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class GameSpeedInterval {
public:
    GameSpeedInterval() = default;
    GameSpeedInterval(float startRunTime, float changeTime, float maxSpeed)
        : _startRunTime(startRunTime), _changeTime(changeTime), _maxSpeed(maxSpeed) {}

    float startRunTime() const { return _startRunTime; }
    float changeTime() const { return _changeTime; }
    float maxSpeed() const { return _maxSpeed; }

    static void Reflect(Engine::TypeBuilder<GameSpeedInterval>& t);

private:
    float _startRunTime = 0.0f;
    float _changeTime = 0.0f;
    float _maxSpeed = 12.5f;
};

} // namespace Vellgate::Run::Level
