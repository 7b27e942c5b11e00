/*
 * Turns the logged gestures into drawable data: OnShowed fixes the scale and guide bars and
 * returns to index 0, Step moves the index, and both end in ShowCurrent, which rebuilds the line,
 * markers and texts for that index. The getters return what the last ShowCurrent left. OnShowed
 * has to run before the canvas reference and guide widths mean anything.
 */
#include "debug/menu/DebugInputVisualizerPopup.h"

#include "run/input/InputLogger.h"
#include "run/input/SwipeDirection.h"
#include "run/level/GameData.h"

#include <algorithm>
#include <cstdio>

namespace Vellgate::Debug {

using Run::Input::InputLogger;
using Run::Input::SwipeDirection;
using Run::Input::TapInput;

namespace {
std::string Inches(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f in", static_cast<double>(value));
    return text;
}
} // namespace

DebugInputVisualizerPopup::DebugInputVisualizerPopup(std::function<InputLogger*()> inputLogger,
                                                     Engine::Vector2 screenSize)
    : _inputLoggerProvider(std::move(inputLogger)), _screenSize(screenSize), _canvasScaling(screenSize) {}

InputLogger* DebugInputVisualizerPopup::logger() {
    // The provider is asked again on each call until it yields a logger; from then on that pointer
    // is kept, not owned, so the logger must outlive this popup.
    if (!_inputLogger && _inputLoggerProvider) _inputLogger = _inputLoggerProvider();
    return _inputLogger;
}

void DebugInputVisualizerPopup::OnShowed(const Run::Level::GameData& gameData, Engine::Vector2 canvasReference) {
    _canvasScaling = canvasReference;
    const float dpi = logger() ? logger()->dpi() : 0.0f;
    // Pixels per inch times canvas units per pixel: 320 dpi on a 1440 wide screen with a 1080 wide
    // canvas gives 240 units per inch, so a 0.05 inch swipe draws a 12 unit bar. No logger or a
    // zero width gives 0.
    const float unitsPerInch = _screenSize.x > 0.0f ? dpi * _canvasScaling.x / _screenSize.x : 0.0f;
    _shortWidth = unitsPerInch * gameData.minSwipeDistance();
    _longWidth = unitsPerInch * gameData.swipeDistanceThreshold();
    _guideTextShort = Inches(gameData.minSwipeDistance());
    _guideTextLong = Inches(gameData.swipeDistanceThreshold());
    _visualizingInput = 0;
    ShowCurrent();
}

void DebugInputVisualizerPopup::Step(int by) {
    const InputLogger* log = logger();
    const int count = log ? static_cast<int>(log->inputActions().size()) : 0;
    if (count == 0) return;
    // With three actions the index stays in 0 to 2, which ShowCurrent relies on because it indexes
    // without a check of its own.
    _visualizingInput = std::clamp(_visualizingInput + by, 0, count - 1);
    ShowCurrent();
}

Engine::Vector3 DebugInputVisualizerPopup::ToCanvas(Engine::Vector3 screen) const {
    const float w = _screenSize.x > 0.0f ? _screenSize.x : 1.0f;
    const float h = _screenSize.y > 0.0f ? _screenSize.y : 1.0f;
    // Scales pixels to canvas units, then moves the origin to the centre: with a 1440 wide screen
    // and a 1080 wide canvas, x 0 becomes -540, 720 becomes 0 and 1440 becomes 540.
    return {_canvasScaling.x / w * screen.x - _canvasScaling.x * 0.5f,
            _canvasScaling.y / h * screen.y - _canvasScaling.y * 0.5f, 0.0f};
}

void DebugInputVisualizerPopup::ShowCurrent() {
    const InputLogger* log = logger();
    if (!log || log->inputActions().empty()) return;
    const auto& actions = log->inputActions();
    const InputLogger::InputAction& action = actions[static_cast<std::size_t>(_visualizingInput)];
    _linePositions.clear();
    for (const Engine::Vector3& p : action.inputPositions)
        _linePositions.push_back(ToCanvas(p));
    _startPoint = ToCanvas(action.startPosition);
    _endPoint = ToCanvas(action.endPosition);
    std::string result;
    // A swipe direction takes precedence; the tap is looked at only when there is none.
    if (action.swipeDirection == SwipeDirection::None)
        result = action.tapInput == TapInput::None ? "None" : Run::Input::TapInputName(action.tapInput);
    else result = Run::Input::SwipeDirectionName(action.swipeDirection);
    _resultText = "Result: " + result;
    // The empty log has already returned above, so size() - 1 can't wrap; the first of three
    // actions reads "0/2".
    _indexText = std::to_string(_visualizingInput) + "/" + std::to_string(actions.size() - 1);
}

} // namespace Vellgate::Debug
