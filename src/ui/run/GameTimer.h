#pragma once
// A race-clock label in minutes, seconds and hundredths ("0:12.34"). SetTime
// cuts the value down to a multiple of 0.01 and, only when that differs
// from what is shown, shows it and raises updated; the label is the one on
// the timer's own object, taken at the first SetTime. Without a label the
// time is still kept and updated raised.
//
// Fails: SetTime(NaN) throws ArgumentError (the formatter's).

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class GameTimer : public Engine::Behaviour {
public:
    GameTimer() = default;
    GameTimer(const GameTimer& other) : Engine::Behaviour(other) {}

    void SetTime(float value);
    void InvokeUpdated() { _updated.Publish(); }
    Engine::EventView<> updated() { return _updated.view(); }
    float time() const { return _time; }

    static void Reflect(Engine::TypeBuilder<GameTimer>& t);

private:
    Engine::Event<> _updated;
    Engine::Label* _label = nullptr;
    float _time = 0.0f;
    bool _initialized = false;
};

} // namespace Vellgate::UI::Run
