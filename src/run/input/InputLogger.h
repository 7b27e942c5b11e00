#pragma once
// Records the last 50 pointer gestures of an input handler for the debug
// input visualiser, newest first: where each press started and ended,
// every position it passed, and the swipe or tap it became. A gesture is
// logged when it taps or when its pointer goes up, so a swipe appears at
// the end of its drag and a tap at once. Development builds only.

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "run/input/SwipeDirection.h"

#include <map>
#include <vector>

namespace Engine {
struct PointerEventData;
}

namespace Vellgate::Run::Input {

class InputHandler;

class InputLogger {
public:
    static constexpr int InputActionCapacity = 50;

    struct InputAction {
        SwipeDirection swipeDirection = SwipeDirection::None;
        TapInput tapInput = TapInput::None;
        Engine::Vector3 startPosition{0.0f};
        Engine::Vector3 endPosition{0.0f};
        std::vector<Engine::Vector3> inputPositions;
    };

    explicit InputLogger(InputHandler& inputHandler);
    InputLogger(const InputLogger&) = delete;
    InputLogger& operator=(const InputLogger&) = delete;

    const std::vector<InputAction>& inputActions() const { return _inputActions; }
    float dpi() const;

    // What the handler's debug events report.
    void OnPointerDown(const Engine::PointerEventData& data);
    void OnPointerPosition(const Engine::PointerEventData& data, Engine::Vector2 position);
    void OnSwipe(const Engine::PointerEventData& data, SwipeDirection direction);
    void OnTap(const Engine::PointerEventData& data, TapInput tap);
    void OnPointerUp(const Engine::PointerEventData& data);

private:
    InputAction& Pending(const Engine::PointerEventData& data);
    void Log(const Engine::PointerEventData& data);

    InputHandler& _inputHandler;
    std::vector<InputAction> _inputActions;
    // Keyed by pointer id: the handler hands out copies of its event data.
    std::map<int, InputAction> _pendingActions;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::Run::Input
