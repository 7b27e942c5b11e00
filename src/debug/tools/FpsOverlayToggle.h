#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// Shows and hides the on-screen performance monitor with a long press and
// switches its detailed panel with a short tap. The input is the F1 key
// held on a desktop, more than two simultaneous touches on a touch screen
// (InitializeType tells which; desktop without it).
//
// A press held 0.75 s is a long press (once, however long it stays down:
// the press must be released before another counts); a press released
// after at most 0.25 s is a tap; one released in between is nothing. A
// long press toggles the monitor; a tap, while it is shown, sets its
// detailed panel to Full when it is Off and Off in every other state.
// The monitor addressed is the first in the loaded scenes, or one made on
// an object of its own (kept across loads) when there is none.

#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class PerformanceMonitor;

class FpsOverlayToggle final : public Engine::Behaviour {
public:
    enum class PressType { None = 0, Tap = 1, LongPress = 2 };
    static constexpr float PressTimeLong = 0.75f;
    static constexpr float PressTimeTap = 0.25f;

    static void InitializeType(std::function<bool()> touchScreen);

    PerformanceMonitor* monitor() const { return _monitor; }

    static void Reflect(Engine::TypeBuilder<FpsOverlayToggle>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ChooseInput();
    PressType Classify(bool held);
    PerformanceMonitor* FindMonitor();
    PerformanceMonitor& Monitor();

    float _timePressed = 0.0f;
    std::function<PressType()> _checkMethod;
    bool _ignoreInputUntilRelease = false;
    PerformanceMonitor* _monitor = nullptr;
};

} // namespace Vellgate::Debug

#endif
