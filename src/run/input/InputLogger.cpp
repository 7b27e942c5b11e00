/*
 * Gathers the handler's debug events into one pending record per pointer id and moves that record
 * into a newest-first list when the gesture finishes. Presses, positions and swipes only fill in
 * the pending record, while a tap or a release also hands it to Log. The callbacks capture this,
 * so the logger has to stay where it was built.
 */
#include "run/input/InputLogger.h"

#include "engine/ui/PointerEventData.h"
#include "run/input/InputHandler.h"

namespace Vellgate::Run::Input {

InputLogger::InputLogger(InputHandler& inputHandler) : _inputHandler(inputHandler) {
    _subscriptions.push_back(
        inputHandler.debugOnPointerDown().Subscribe([this](const auto& data) { OnPointerDown(data); }));
    _subscriptions.push_back(inputHandler.debugOnPointerPosition().Subscribe(
        [this](const auto& data, Engine::Vector2 position) { OnPointerPosition(data, position); }));
    _subscriptions.push_back(inputHandler.debugOnSwipeForPointer().Subscribe(
        [this](const auto& data, SwipeDirection direction) { OnSwipe(data, direction); }));
    _subscriptions.push_back(
        inputHandler.debugOnTapForPointer().Subscribe([this](const auto& data, TapInput tap) { OnTap(data, tap); }));
    _subscriptions.push_back(
        inputHandler.debugOnPointerUp().Subscribe([this](const auto& data) { OnPointerUp(data); }));
}

float InputLogger::dpi() const { return _inputHandler.screenDpi(); }

// The first event of an id creates a record with no swipe and no tap, so no handler depends on a
// press having come first.
InputLogger::InputAction& InputLogger::Pending(const Engine::PointerEventData& data) {
    return _pendingActions[data.pointerId];
}

void InputLogger::OnPointerDown(const Engine::PointerEventData& data) {
    Pending(data).startPosition = Engine::Vector3(data.pressPosition, 0.0f);
}

void InputLogger::OnPointerPosition(const Engine::PointerEventData& data, Engine::Vector2 position) {
    Pending(data).inputPositions.emplace_back(position, 0.0f);
}

void InputLogger::OnSwipe(const Engine::PointerEventData& data, SwipeDirection direction) {
    InputAction& action = Pending(data);
    action.swipeDirection = direction;
    action.endPosition = Engine::Vector3(data.position, 0.0f);
}

void InputLogger::OnTap(const Engine::PointerEventData& data, TapInput tap) {
    Pending(data).tapInput = tap;
    Log(data);
}

void InputLogger::OnPointerUp(const Engine::PointerEventData& data) {
    // A tap may already have moved this pointer's record out, and Log needs an entry to find, so
    // one is created here if missing.
    Pending(data);
    Log(data);
}

void InputLogger::Log(const Engine::PointerEventData& data) {
    auto found = _pendingActions.find(data.pointerId);
    // With 50 gestures held, this makes 51 and the loop drops the last, which is the oldest.
    _inputActions.insert(_inputActions.begin(), std::move(found->second));
    _pendingActions.erase(found);
    while (static_cast<int>(_inputActions.size()) > InputActionCapacity)
        _inputActions.pop_back();
}

} // namespace Vellgate::Run::Input
