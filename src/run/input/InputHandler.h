#pragma once
// Turns the pointer events of a full-screen input surface into swipes and
// taps, measured in inches of finger travel (the screen's dpi, 314 when it
// reports none, times the render scale), and the arrow keys, Space and
// Left Alt into the same events on every build.
//
// A press moving swipeDistanceThreshold inches during its drag swipes at
// once; one that travelled minSwipeDistance inches swipes at the end of its
// drag or its release; one press swipes at most once. A press released
// within TAP_TIMEOUT seconds of the fixed-step clock without a drag is a
// tap: a second tap within DOUBLE_TAP_THRESHOLD is a DoubleTap, a lone tap
// is reported as SingleTap DOUBLE_TAP_THRESHOLD seconds later, or at once
// when a swipe comes first. A press on a registered button presses it,
// never swipes while the finger stays on it, and clicks it on release
// (a RegisteredElement tap); leaving the button releases it unclicked.
//
// Keyboard, once a frame: of the keys pressed this frame only the first of
// Left, Right, Up, Down (swipes), Space (DoubleTap), Left Alt (SingleTap)
// counts. inputAllowed switches the event system (all pointer input) off
// and on; the keyboard and simulated input go on regardless. Simulated
// input raises no debug event.
//
// Place it on the surface's object beside its raycast graphic; Init gives
// it the tuning data, the event system and drag module and the render
// scale to follow. Without an event system it follows the engine's pointer
// events itself (one press at a time, the whole screen its surface), so a
// mouse or finger drag swipes before a UI surface exists.

#include "core/values/IEventVariable.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "run/input/IInputHandler.h"
#include "run/input/IInputSimulation.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {
class EventSystem;
}

namespace Vellgate::Run::Level {
class GameData;
}

namespace Vellgate::Run::Input {

class CustomStandaloneInputModule;

class InputHandler : public Engine::Behaviour,
                     public IInputHandler,
                     public IInputSimulation,
                     public Engine::IPointerDownHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IPointerUpHandler {
public:
    static constexpr float DragClickThresholdInches = 0.1f;
    static constexpr int DragThresholdPixels = 1;
    static constexpr float TAP_TIMEOUT = 0.25f;
    static constexpr float DOUBLE_TAP_THRESHOLD = 0.25f;
    static constexpr float DPI_FALLBACK = 314.0f;

    InputHandler() = default;
    InputHandler(const InputHandler& other);
    ~InputHandler() override;

    void Init(Level::GameData* gameData, Engine::EventSystem* eventSystem, CustomStandaloneInputModule* inputModule,
              const Core::Values::IEventVariable<float>* renderScale);

    // IInputHandler
    Engine::EventView<SwipeDirection> onSwipeStart() override { return _onSwipeStart.view(); }
    Engine::EventView<TapInput> onTapInput() override { return _onTapInput.view(); }
    void RegisterButtonForTap(Engine::RectTransform* rect, Engine::SceneObject* button) override;
    void DeregisterButtonForTap(Engine::RectTransform* rect) override;

    // IInputSimulation
    void TriggerSwipeStart(SwipeDirection direction) override { _onSwipeStart.Publish(direction); }
    void TriggerTapInput(TapInput tap) override { _onTapInput.Publish(tap); }

    float screenDpi() const { return _screenDpi; }
    bool inputAllowed() const;
    void setInputAllowed(bool value);
    int pixelDragThreshold() const;
    void setPixelDragThreshold(int value);

    // The render scale changed: the dpi and the module's click threshold
    // follow (a scale of 0 or below, not yet applied, is ignored).
    void OnRenderScaleChanged(float renderScale);
    // Right or Left when |x| > |y|, else Up or Down (45 degrees is vertical).
    static SwipeDirection DirectionOf(Engine::Vector2 drag);

    using PointerData = const Engine::PointerEventData&;
    Engine::EventView<PointerData, SwipeDirection> debugOnSwipeForPointer() { return _debugOnSwipeForPointer.view(); }
    Engine::EventView<PointerData, TapInput> debugOnTapForPointer() { return _debugOnTapForPointer.view(); }
    Engine::EventView<PointerData, Engine::Vector2> debugOnPointerPosition() { return _debugOnPointerPosition.view(); }
    Engine::EventView<PointerData> debugOnPointerUp() { return _debugOnPointerUp.view(); }
    Engine::EventView<PointerData> debugOnPointerDown() { return _debugOnPointerDown.view(); }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void Update() override;

    std::unique_ptr<Engine::Component> Clone() const override;

private:
    float DragInches(const Engine::PointerEventData& data) const;
    void RegisterSwipe(const Engine::PointerEventData& data);
    void FollowPointers();
    void CancelPendingSingleTap();
    void RaiseSingleTap();
    void ReleaseButton(bool click, Engine::PointerEventData& data);
    bool InsidePressedButton(Engine::Vector2 position) const;
    Engine::SceneObject* PressedButton() const;

    float _screenDpi = DPI_FALLBACK;
    float _lastPointerDownTime = 0.0f;
    // Long before any tap, so the first tap of a session is never taken for
    // the second of a pair.
    float _lastTapTime = -1.0e9f;
    int _tapCount = 0;
    bool _newDragInitiated = false;
    bool _hasTriggeredSwipe = false;
    std::uint64_t _pendingSingleTap = 0;
    Engine::PointerEventData _debugMostRecentSingleTapPointer;
    Engine::EventSystem* _eventSystem = nullptr;
    CustomStandaloneInputModule* _inputModule = nullptr;
    Level::GameData* _gameData = nullptr;
    Engine::RectTransform* _pointerDownTransform = nullptr;
    // In registration order: the first whose rectangle holds a press wins.
    std::vector<std::pair<Engine::RectTransform*, Engine::SceneObject*>> _registeredButtons;
    Engine::Subscription _renderScaleSubscription;
    // The press followed from the engine's pointer events (no event system).
    bool _followedPointer = false;
    Engine::PointerEventData _followed;

    Engine::Event<SwipeDirection> _onSwipeStart;
    Engine::Event<TapInput> _onTapInput;
    Engine::Event<PointerData, SwipeDirection> _debugOnSwipeForPointer;
    Engine::Event<PointerData, TapInput> _debugOnTapForPointer;
    Engine::Event<PointerData, Engine::Vector2> _debugOnPointerPosition;
    Engine::Event<PointerData> _debugOnPointerUp;
    Engine::Event<PointerData> _debugOnPointerDown;
};

} // namespace Vellgate::Run::Input
