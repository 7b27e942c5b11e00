#pragma once
// Designer data of the time trial's speed: the speed a run starts at and
// never falls below (minSpeed), the most a speed boost lifts it to
// (maxSpeed), the fraction of the current speed lost each second (decay),
// what one boost adds (boost) and the factor a stumble applies
// (stumbleSpeedDecreaseMultiplier). The code gives none of them a value of
// its own.
//
// Its load check refuses settings the time trial cannot run on: a minimum
// of 0 or less (the runner would stand, the normalized speed divide by 0),
// a maximum below the minimum, a negative decay or boost, and a stumble
// factor outside 0 to 1; each as "<field>: <rule>", joined with "; ".

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class TimeTrialSpeedSettings {
public:
    float minSpeed() const { return _minSpeed; }
    float maxSpeed() const { return _maxSpeed; }
    float decay() const { return _decay; }
    float boost() const { return _boost; }
    float stumbleSpeedDecreaseMultiplier() const { return _stumbleSpeedDecreaseMultiplier; }

    float _minSpeed = 0.0f;
    float _maxSpeed = 0.0f;
    float _decay = 0.0f;
    float _boost = 0.0f;
    float _stumbleSpeedDecreaseMultiplier = 0.0f;

    // Every broken rule, as "<field>: <rule>"; empty when the settings run.
    std::vector<std::string> Problems() const;
    static void CheckLoaded(const TimeTrialSpeedSettings& settings);
    static void Reflect(Engine::TypeBuilder<TimeTrialSpeedSettings>& t);
};

} // namespace Vellgate::Run::Level
