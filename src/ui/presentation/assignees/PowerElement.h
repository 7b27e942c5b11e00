#pragma once
// A mission-power value with the next level's value beside it (the
// "ColoredNextFormat" text in the next-text colour), and the count-up after
// a level-up: the shown power counts to the next one over _countUpTime,
// punches, and the next value moves on.
//
// Two quick level-ups: a second count-up stops the first (its tween
// completed and killed, its routine stopped), takes the first one's new
// next power as its target and counts from the power shown before the
// first, so the value never jumps back. The routine runs on the global
// routine runner, so it goes on while the element is inactive; only the
// stop operations end it.

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class CloneMap;
class Label;
class Routine;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class PowerElement : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Label* _currentPowerLabel = nullptr;
    Core::BaseLayout* _currentPowerLayout = nullptr;
    Engine::Label* _nextPowerLabel = nullptr;
    Engine::SceneObject* _nextPowerContainer = nullptr;
    float _countUpTime = 0.5f;
    Core::ColorAsset* _nextTextColor = nullptr;

    void Init(const Localization::IStrings& strings);
    void SetActive(bool active);
    void Setup(int currentPower, std::optional<int> nextPower = std::nullopt);
    Engine::RoutineHandle StartCountUpAndUpdatePower(int newNextPower);
    Engine::RoutineHandle StartCountUpAndHideNext();
    void StopCountUpAndUpdatePowerRoutine();
    void OnDoCountUpRoutineCanceled(int newNextPower) { _nextPower = newNextPower; }

    int currentPower() const { return _currentPower; }
    int nextPower() const { return _nextPower; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PowerElement>& t);

private:
    Engine::Routine DoCountUp(int from, int to, int newNextPower, bool hideNext);
    void StopRunning();
    void ShowCurrent(int value);

    std::string _nextPowerStringFormat = "{1}";
    std::string _nextTextColorHex = "#FFFFFF";
    int _currentPower = 0;
    int _nextPower = 0;
    int _nextNextPower = 0;
    bool _countUpStarted = false;
    std::shared_ptr<Engine::Tween> _countUpTween;
    Engine::RoutineHandle _countUpRoutine;
};

} // namespace Vellgate::UI::Presentation
