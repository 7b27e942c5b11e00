#pragma once
// The replay of the last recorded gestures as a model: the polyline of one
// logged action (index 0 the newest) in canvas units, its start and end
// markers, "Result: " with the swipe direction's name (or the tap's, or
// "None"), "index/last index", and the short- and long-swipe guide bars
// (the run tuning's distances in inches times canvas units per inch,
// labelled "0.050 in"). Forward and back step within the log and stop at
// its ends. Development builds only.

#include "engine/base/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace Vellgate::Run::Input {
class InputLogger;
}
namespace Vellgate::Run::Level {
class GameData;
}

namespace Vellgate::Debug {

class DebugInputVisualizerPopup {
public:
    // screenSize: the screen in pixels; the canvas scaling starts as it.
    DebugInputVisualizerPopup(std::function<Run::Input::InputLogger*()> inputLogger, Engine::Vector2 screenSize);

    // canvasReference: the parent canvas scaler's reference resolution.
    void OnShowed(const Run::Level::GameData& gameData, Engine::Vector2 canvasReference);
    void Forward() { Step(1); }
    void Back() { Step(-1); }

    const std::vector<Engine::Vector3>& linePositions() const { return _linePositions; }
    Engine::Vector3 startPoint() const { return _startPoint; }
    Engine::Vector3 endPoint() const { return _endPoint; }
    float shortSwipeGuideWidth() const { return _shortWidth; }
    float longSwipeGuideWidth() const { return _longWidth; }
    const std::string& guideTextShort() const { return _guideTextShort; }
    const std::string& guideTextLong() const { return _guideTextLong; }
    const std::string& resultText() const { return _resultText; }
    const std::string& indexText() const { return _indexText; }
    int visualizingInput() const { return _visualizingInput; }

private:
    Run::Input::InputLogger* logger();
    void Step(int by);
    void ShowCurrent();
    Engine::Vector3 ToCanvas(Engine::Vector3 screen) const;

    std::function<Run::Input::InputLogger*()> _inputLoggerProvider;
    Run::Input::InputLogger* _inputLogger = nullptr;
    Engine::Vector2 _screenSize;
    Engine::Vector2 _canvasScaling;
    int _visualizingInput = 0;
    std::vector<Engine::Vector3> _linePositions;
    Engine::Vector3 _startPoint{0.0f};
    Engine::Vector3 _endPoint{0.0f};
    float _shortWidth = 0.0f;
    float _longWidth = 0.0f;
    std::string _guideTextShort;
    std::string _guideTextLong;
    std::string _resultText;
    std::string _indexText;
};

} // namespace Vellgate::Debug
