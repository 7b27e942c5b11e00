/*
 * Turns a held key or touch into overlay commands. Each Update asks _checkMethod for a verdict on
 * the current frame: the chosen input feeds Classify, which measures the hold time. A long press
 * shows or hides the PerformanceMonitor, and a tap switches its advanced state.
 */
#ifdef VG_DEVELOPMENT_BUILD
#include "debug/tools/FpsOverlayToggle.h"

#include "debug/tools/PerformanceMonitor.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Vellgate::Debug {

namespace {
std::function<bool()>& TouchScreen() {
    static std::function<bool()> provider;
    return provider;
}

// Three or more fingers count as held; the mouse pointer is left out.
bool MoreThanTwoTouches() {
    const auto& pointers = Engine::Input::snapshot().pointers();
    const auto touches = std::count_if(pointers.begin(), pointers.end(), [](const Engine::PointerState& p) {
        return p.pointerId != Engine::MousePointerId && p.down;
    });
    return touches > 2;
}
} // namespace

// Has to run before the first OnEnable: ChooseInput asks the provider when it sets _checkMethod,
// and a provider given later does not replace that choice. With no provider, F1 is used.
void FpsOverlayToggle::InitializeType(std::function<bool()> touchScreen) { TouchScreen() = std::move(touchScreen); }

void FpsOverlayToggle::OnEnable() {
    if (!_checkMethod) ChooseInput();
}

void FpsOverlayToggle::ChooseInput() {
    if (TouchScreen() && TouchScreen()()) _checkMethod = [this] { return Classify(MoreThanTwoTouches()); };
    else _checkMethod = [this] { return Classify(Engine::Input::GetKey(Engine::KeyCode::F1)); };
}

// A long press is reported while the input is still held, on the frame the sum reaches
// PressTimeLong. The flag then mutes every frame up to and including the release, so one hold
// gives one toggle and no tap.
FpsOverlayToggle::PressType FpsOverlayToggle::Classify(bool held) {
    if (_ignoreInputUntilRelease) {
        if (held) return PressType::None;
        _ignoreInputUntilRelease = false;
        _timePressed = 0.0f;
        return PressType::None;
    }
    if (held) {
        _timePressed += Engine::Time::unscaledDeltaTime();
        if (_timePressed < PressTimeLong) return PressType::None;
        _ignoreInputUntilRelease = true;
        _timePressed = 0.0f;
        return PressType::LongPress;
    }
    // A tap is known only on release: two held frames of 0.016 s sum to 0.032, a Tap if that is
    // within PressTimeTap. A longer hold that stops short of PressTimeLong gives None, and the
    // test for more than zero keeps idle frames from counting as taps.
    const PressType result = _timePressed > 0.0f && _timePressed <= PressTimeTap ? PressType::Tap : PressType::None;
    _timePressed = 0.0f;
    return result;
}

PerformanceMonitor* FpsOverlayToggle::FindMonitor() {
    if (!_monitor) _monitor = Engine::SceneObject::FindObjectOfType<PerformanceMonitor>(true);
    return _monitor;
}

PerformanceMonitor& FpsOverlayToggle::Monitor() {
    if (!FindMonitor()) {
        Engine::SceneObject* holder = Engine::SceneObject::Create("PerformanceMonitor");
        // Keeps the holder across scene loads, so the overlay and its state outlast the scene it
        // was made in.
        Engine::Object::DontDestroyOnLoad(holder);
        _monitor = holder->AddComponent<PerformanceMonitor>();
    }
    return *_monitor;
}

void FpsOverlayToggle::Update() {
    if (!_checkMethod) ChooseInput();
    switch (_checkMethod()) {
    case PressType::LongPress: {
        PerformanceMonitor& m = Monitor();
        m.setShown(!m.shown());
        break;
    }
    case PressType::Tap: {
        // FindMonitor, unlike Monitor, does not create one, so a tap with no monitor or a hidden
        // one has no effect.
        PerformanceMonitor* m = FindMonitor();
        if (m && m->shown())
            m->setAdvancedState(m->advancedState() == PerformanceMonitor::AdvancedState::Off
                                    ? PerformanceMonitor::AdvancedState::Full
                                    : PerformanceMonitor::AdvancedState::Off);
        break;
    }
    case PressType::None:
        break;
    }
}

void FpsOverlayToggle::Reflect(Engine::TypeBuilder<FpsOverlayToggle>& t) { t.Name("FpsOverlayToggle"); }

} // namespace Vellgate::Debug

#endif
