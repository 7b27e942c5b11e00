/*
 * Turns pointer events and key presses into swipes and taps, and presses and clicks the registered
 * buttons itself. A press picks a button if one lies under it; dragging out of that button lets it
 * go and may become a swipe; the end of the drag or the release decides what is left.
 * _hasTriggeredSwipe covers one press: once set, that press raises no further swipe. A plain tap
 * is held back for a while, because a second one may turn it into a double tap.
 */
#include "run/input/InputHandler.h"

#include "engine/base/MathUtil.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "run/input/CustomStandaloneInputModule.h"
#include "run/level/GameData.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Run::Input {

namespace {

// Calls every component of the target that implements H, in component order; a null or inactive
// target gets nothing. The count is read again at each step, so a handler that removes components
// does not lead the loop past the end.
template <class H, class Call>
void SendTo(Engine::SceneObject* target, Call call) {
    if (!target || !target->activeInHierarchy()) return;
    for (int i = 0; i < target->componentCount(); ++i)
        if (auto* h = dynamic_cast<H*>(target->GetComponentAt(i))) call(*h);
}

} // namespace

// Only the Behaviour base is copied. Registered buttons, subscriptions and the objects handed to
// Init stay with the source, so a clone needs its own Init and registrations.
InputHandler::InputHandler(const InputHandler& other)
    : Engine::Behaviour(other), IInputHandler(), IInputSimulation(), Engine::IPointerDownHandler(),
      Engine::IBeginDragHandler(), Engine::IDragHandler(), Engine::IEndDragHandler(), Engine::IPointerUpHandler() {}

InputHandler::~InputHandler() = default;

std::unique_ptr<Engine::Component> InputHandler::Clone() const {
    return std::unique_ptr<Engine::Component>(new InputHandler(*this));
}

void InputHandler::Init(Level::GameData* gameData, Engine::EventSystem* eventSystem,
                        CustomStandaloneInputModule* inputModule,
                        const Core::Values::IEventVariable<float>* renderScale) {
    _gameData = gameData;
    _eventSystem = eventSystem;
    _inputModule = inputModule;
    if (_eventSystem) _eventSystem->setPixelDragThreshold(DragThresholdPixels);
    if (_inputModule) _inputModule->setPixelDragThreshold(static_cast<float>(DragThresholdPixels));
    // A repeated Init lets go of the earlier scale first, so none stays subscribed when
    // renderScale is null.
    _renderScaleSubscription = Engine::Subscription();
    if (renderScale) {
        // The current value is applied by hand because the subscription reports only later
        // changes.
        OnRenderScaleChanged(renderScale->value());
        _renderScaleSubscription =
            renderScale->onChanged().Subscribe([this](const float& scale) { OnRenderScaleChanged(scale); });
    } else {
        OnRenderScaleChanged(1.0f);
    }
}

void InputHandler::OnRenderScaleChanged(float renderScale) {
    // A scale not yet applied (the quality service starts below 0) would
    // turn every distance negative: the last good one stays.
    if (!(renderScale > 0.0f)) return;
    const float reported = Engine::Screen::dpi();
    const float dpi = Engine::Approximately(reported, 0.0f) ? DPI_FALLBACK : reported;
    // With a reported 400 and a scale of 0.5 this is 200, so 100 pixels of travel count as half an
    // inch.
    _screenDpi = dpi * renderScale;
    if (_inputModule) _inputModule->setPixelDragClickThreshold(std::nearbyint(_screenDpi * DragClickThresholdInches));
}

// Without an event system this reads false, and setting it has no effect.
bool InputHandler::inputAllowed() const { return _eventSystem && _eventSystem->enabled(); }

void InputHandler::setInputAllowed(bool value) {
    if (_eventSystem) _eventSystem->setEnabled(value);
}

int InputHandler::pixelDragThreshold() const { return _eventSystem ? _eventSystem->pixelDragThreshold() : 0; }

void InputHandler::setPixelDragThreshold(int value) {
    if (_eventSystem) _eventSystem->setPixelDragThreshold(value);
}

// The order of registration matters: OnPointerDown takes the first rect that contains the press,
// so of two overlapping buttons the earlier one wins. Replacing a button keeps its place in that
// order.
void InputHandler::RegisterButtonForTap(Engine::RectTransform* rect, Engine::SceneObject* button) {
    if (!rect) return;
    for (auto& entry : _registeredButtons) {
        if (entry.first == rect) {
            entry.second = button;
            return;
        }
    }
    _registeredButtons.emplace_back(rect, button);
}

void InputHandler::DeregisterButtonForTap(Engine::RectTransform* rect) {
    std::erase_if(_registeredButtons, [rect](const auto& entry) { return entry.first == rect; });
    // A press held on this rect is forgotten too, or later pointer events would still test against
    // it. Its button gets no pointer-up.
    if (_pointerDownTransform == rect) _pointerDownTransform = nullptr;
}

// The longer axis decides, and a tie goes to the vertical: (-40, 25) is Left, (30, -30) is Down.
SwipeDirection InputHandler::DirectionOf(Engine::Vector2 drag) {
    if (std::fabs(drag.x) > std::fabs(drag.y)) return drag.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    return drag.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

// This is the straight line from the press to the current position, so a finger that moves out and
// back ends near 0.
float InputHandler::DragInches(const Engine::PointerEventData& data) const {
    return glm::length(data.position - data.pressPosition) / _screenDpi;
}

Engine::SceneObject* InputHandler::PressedButton() const {
    for (const auto& entry : _registeredButtons)
        if (entry.first == _pointerDownTransform) return entry.second;
    return nullptr;
}

bool InputHandler::InsidePressedButton(Engine::Vector2 position) const {
    return _pointerDownTransform && _pointerDownTransform->ContainsScreenPoint(position);
}

void InputHandler::ReleaseButton(bool click, Engine::PointerEventData& data) {
    Engine::SceneObject* button = PressedButton();
    // The button is looked up before this line because the lookup depends on the transform.
    // Clearing it before the handlers run means that they find no press still held.
    _pointerDownTransform = nullptr;
    SendTo<Engine::IPointerUpHandler>(button, [&](Engine::IPointerUpHandler& h) { h.OnPointerUp(data); });
    // SendTo checks the button again, so one that its own pointer-up handler deactivated receives
    // no click.
    if (click)
        SendTo<Engine::IPointerClickHandler>(button, [&](Engine::IPointerClickHandler& h) { h.OnPointerClick(data); });
}

// ---- keyboard ------------------------------------------------------------------

void InputHandler::Update() {
    using Engine::KeyCode;
    // The chain lets at most one key act per frame, the first in this order. Keys publish directly
    // and leave the drag and tap state alone.
    if (Engine::Input::GetKeyDown(KeyCode::LeftArrow)) _onSwipeStart.Publish(SwipeDirection::Left);
    else if (Engine::Input::GetKeyDown(KeyCode::RightArrow)) _onSwipeStart.Publish(SwipeDirection::Right);
    else if (Engine::Input::GetKeyDown(KeyCode::UpArrow)) _onSwipeStart.Publish(SwipeDirection::Up);
    else if (Engine::Input::GetKeyDown(KeyCode::DownArrow)) _onSwipeStart.Publish(SwipeDirection::Down);
    else if (Engine::Input::GetKeyDown(KeyCode::Space)) _onTapInput.Publish(TapInput::DoubleTap);
    else if (Engine::Input::GetKeyDown(KeyCode::LeftAlt)) _onTapInput.Publish(TapInput::SingleTap);
    if (!_eventSystem) FollowPointers();
}

// Until a UI event system is placed, the engine's pointer events of the
// frame are the input surface's: one press at a time (the first pointer
// down), dragging once it moved DragThresholdPixels, as the event system
// would deliver them.
void InputHandler::FollowPointers() {
    for (const Engine::PointerEvent& e : Engine::Input::snapshot().events()) {
        switch (e.phase) {
        case Engine::PointerPhase::Down:
            // Further fingers are ignored until the followed one lifts; a finger already down at
            // that point is not taken up, since only a new Down starts a press.
            if (_followedPointer) break;
            _followedPointer = true;
            _followed = Engine::PointerEventData{};
            _followed.pointerId = e.pointerId;
            _followed.position = _followed.pressPosition = e.position;
            _followed.eligibleForClick = true;
            OnPointerDown(_followed);
            break;
        case Engine::PointerPhase::Move:
            if (!_followedPointer || e.pointerId != _followed.pointerId) break;
            _followed.delta = e.position - _followed.position;
            _followed.position = e.position;
            if (!_followed.dragging &&
                glm::length(e.position - _followed.pressPosition) >= static_cast<float>(DragThresholdPixels)) {
                _followed.dragging = true;
                _followed.eligibleForClick = false;
                // This must come before OnDrag, which needs the flag set here; that way the same
                // move can already become a swipe.
                OnBeginDrag(_followed);
            }
            if (_followed.dragging) OnDrag(_followed);
            break;
        case Engine::PointerPhase::Up:
            if (!_followedPointer || e.pointerId != _followed.pointerId) break;
            _followed.delta = e.position - _followed.position;
            _followed.position = e.position;
            // The drag ends before the release, an order OnEndDrag relies on. dragging stays true,
            // so OnPointerUp does not take the release for a tap.
            if (_followed.dragging) OnEndDrag(_followed);
            OnPointerUp(_followed);
            _followedPointer = false;
            break;
        }
    }
}

// ---- pointer -------------------------------------------------------------------

void InputHandler::OnPointerDown(Engine::PointerEventData& data) {
    _pointerDownTransform = nullptr;
    for (const auto& entry : _registeredButtons) {
        if (entry.first && entry.first->ContainsScreenPoint(data.pressPosition)) {
            _pointerDownTransform = entry.first;
            SendTo<Engine::IPointerDownHandler>(entry.second,
                                                [&](Engine::IPointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        }
    }
    _debugOnPointerPosition.Publish(data, data.pressPosition);
    _debugOnPointerDown.Publish(data);
    _hasTriggeredSwipe = false;
    // Press and release are both timed with fixedTime, so the tap limits are measured in whole
    // physics steps.
    _lastPointerDownTime = Engine::Time::fixedTime();
}

void InputHandler::OnBeginDrag(Engine::PointerEventData& data) {
    (void)data;
    // Arms the drag for one swipe; RegisterSwipe disarms it.
    _newDragInitiated = true;
}

void InputHandler::OnDrag(Engine::PointerEventData& data) {
    _debugOnPointerPosition.Publish(data, data.position);
    if (_hasTriggeredSwipe) return;
    if (_pointerDownTransform) {
        // While the finger stays on the pressed button, no distance makes a swipe. Once it leaves,
        // the button is released without a click and the same event may already swipe, since the
        // distance counts from the press.
        if (InsidePressedButton(data.position)) return;
        ReleaseButton(false, data);
    }
    if (!_newDragInitiated || !_gameData) return;
    if (DragInches(data) >= _gameData->swipeDistanceThreshold()) RegisterSwipe(data);
}

void InputHandler::OnEndDrag(Engine::PointerEventData& data) {
    if (_newDragInitiated && !_hasTriggeredSwipe) {
        _debugOnPointerPosition.Publish(data, data.position);
        // The button goes first: a drag that ends on it clicks, however far it travelled or long
        // it lasted, as TAP_TIMEOUT is not checked here.
        if (_pointerDownTransform && InsidePressedButton(data.position)) {
            ReleaseButton(true, data);
            // The drag ends before the release here: the click used the
            // press up, so the release that follows must not swipe too.
            _hasTriggeredSwipe = true;
            _onTapInput.Publish(TapInput::RegisteredElement);
            _debugOnTapForPointer.Publish(data, TapInput::RegisteredElement);
        } else if (_gameData && DragInches(data) >= _gameData->minSwipeDistance()) {
            RegisterSwipe(data);
        }
    }
    _debugOnPointerUp.Publish(data);
}

void InputHandler::OnPointerUp(Engine::PointerEventData& data) {
    _debugOnPointerPosition.Publish(data, data.position);
    // Tested before the taps, so travel that never began a drag can still count as a swipe.
    if (!_hasTriggeredSwipe && _gameData && DragInches(data) >= _gameData->minSwipeDistance()) {
        RegisterSwipe(data);
        return;
    }
    // The waiting single tap is dropped before this tap is judged, so two quick taps raise
    // DoubleTap alone. A swipe has returned above, and RegisterSwipe deals with the waiting tap
    // itself.
    CancelPendingSingleTap();
    if (data.dragging) return;
    const float now = Engine::Time::fixedTime();
    if (now - _lastPointerDownTime > TAP_TIMEOUT) return;
    if (_pointerDownTransform && InsidePressedButton(data.position)) {
        ReleaseButton(true, data);
        _onTapInput.Publish(TapInput::RegisteredElement);
        _debugOnTapForPointer.Publish(data, TapInput::RegisteredElement);
        return;
    }
    _pointerDownTransform = nullptr;
    ++_tapCount;
    // If the threshold were 0.3, a tap at 1.0 after a long pause would set the count to 1 and
    // start the wait, and one at 1.2 would make it 2 and raise DoubleTap. The count then returns
    // to 0, so another double tap needs two more taps.
    if (now - _lastTapTime > DOUBLE_TAP_THRESHOLD) {
        _tapCount = 1;
        // The pointer data is kept because the debug event for this tap is raised only when the
        // wait runs out.
        _debugMostRecentSingleTapPointer = data;
        _pendingSingleTap = Invoke([this] { RaiseSingleTap(); }, DOUBLE_TAP_THRESHOLD);
    } else if (_tapCount == 2) {
        _onTapInput.Publish(TapInput::DoubleTap);
        _debugOnTapForPointer.Publish(data, TapInput::DoubleTap);
        _tapCount = 0;
    }
    _lastTapTime = now;
}

void InputHandler::CancelPendingSingleTap() {
    // An id of 0 means that no single tap is waiting.
    if (_pendingSingleTap == 0) return;
    CancelInvoke(_pendingSingleTap);
    _pendingSingleTap = 0;
}

void InputHandler::RaiseSingleTap() {
    // Cleared before publishing, so a listener that leads back into this class finds no tap
    // waiting.
    _pendingSingleTap = 0;
    _onTapInput.Publish(TapInput::SingleTap);
    _debugOnTapForPointer.Publish(_debugMostRecentSingleTapPointer, TapInput::SingleTap);
}

void InputHandler::RegisterSwipe(const Engine::PointerEventData& data) {
    // A tap still waiting when a swipe comes is raised now instead of being lost, and before the
    // swipe, so listeners hear the two in the order the player made them.
    if (_pendingSingleTap != 0) {
        CancelPendingSingleTap();
        RaiseSingleTap();
    }
    const SwipeDirection direction = DirectionOf(data.position - data.pressPosition);
    _onSwipeStart.Publish(direction);
    _debugOnSwipeForPointer.Publish(data, direction);
    _newDragInitiated = false;
    _hasTriggeredSwipe = true;
}

} // namespace Vellgate::Run::Input
