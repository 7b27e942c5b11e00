#pragma once
// The run's game time: the base time scale (observable; the binding makes
// it 0 until a run sets it to 1) times the active time modifiers. Least
// form: modifiers are recorded, not yet ramped.

#include "core/values/EventVariableFloat.h"
#include "run/level/IGameTime.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Level {

class GameTime final : public IGameTime {
public:
    explicit GameTime(float baseTimeScale) : _baseTimeScale(baseTimeScale) {}

    void AddTimeModifier(float timeScale, float duration, Core::Util::Easings::Functions curve) override;
    Core::Values::EventVariableFloat& baseTimeScale() override { return _baseTimeScale; }
    // Least form: the base alone (modifiers are not ramped yet).
    float GetTimeScale() const override { return _baseTimeScale.value(); }
    Core::Values::EventVariableFloat& time() override { return _time; }
    int modifiersAdded() const { return _modifiersAdded; }

    static void Reflect(Engine::TypeBuilder<GameTime>& t);

private:
    Core::Values::EventVariableFloat _baseTimeScale;
    Core::Values::EventVariableFloat _time{0.0f};
    int _modifiersAdded = 0;
};

} // namespace Vellgate::Run::Level
