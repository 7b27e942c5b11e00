#pragma once
// Records the frame times of a frame-rate benchmark for a set duration and
// turns them into one result row of (description, value) pairs: numbers,
// ";"-separated series cut into cell-sized pieces, and sparkline formulas
// over them.
//
// Frame times come from the central updater's unscaled delta (DoUpdate).
// Every sampleRate frames a sample (frames / their time) is taken together
// with the probes' last readings: UpdateTime (frame phases Update to
// LateUpdate), and CameraRenderTime for the main camera and the UI camera
// (the camera's own draw in the render phase), each read on a steady clock.
// Once the recorded time exceeds the duration the row is built, the
// recording stops and the completion handler gets the row. Log messages of
// the main thread are counted by kind while recording.
//
// A camera missing at the start has no probe: its average reads "N/A" and
// its graph is left out (the update probe sits with the main camera). A
// series with no sample reads "N/A" and has no graph.
//
// Main thread only.

#include "core/timing/IUpdate.h"
#include "engine/base/Subscription.h"
#include "engine/loop/LogType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
class Camera;
} // namespace Engine

namespace Vellgate::Debug {

// The time from the start of the frame's update phase to the end of its
// late-update phase, in milliseconds, as of the last complete frame.
class UpdateTime final {
public:
    UpdateTime();
    ~UpdateTime();
    UpdateTime(const UpdateTime&) = delete;
    UpdateTime& operator=(const UpdateTime&) = delete;
    double lastUpdate = 0.0;
    double lastLateUpdate = 0.0;
    double LastData = 0.0;

private:
    std::uint64_t _updateHook = 0;
    std::uint64_t _lateHook = 0;
};

// One camera's draw time (just before it renders to just after), in
// milliseconds, as of its last draw.
class CameraRenderTime final {
public:
    explicit CameraRenderTime(Engine::Camera& camera);
    double lastPreRender = 0.0;
    double lastPostRender = 0.0;
    double LastData = 0.0;

private:
    Engine::Subscription _pre;
    Engine::Subscription _post;
};

// Logs one camera's draw time after each draw ("Render time: " and the
// seconds to seven decimals).
class RenderTracker final {
public:
    explicit RenderTracker(Engine::Camera& camera);

private:
    double _preRenderTimestamp = 0.0;
    double _postRenderTimestamp = 0.0;
    Engine::Subscription _pre;
    Engine::Subscription _post;
};

class FpsTracker final : public Core::Timing::IUpdate {
public:
    using Row = std::vector<std::pair<std::string, std::string>>;
    using Completed = std::function<void(const Row&)>;

    static constexpr char FpsSampleSeparator = ';';
    static constexpr const char* SparklineGraphMinMaxFormat =
        R"(=sparkline(split(" {0} "," {1} "), {{ "ymin",{2} ; "ymax",{3} }}))";

    struct Parts {
        std::function<bool()> highQualityGraphics;
        std::function<int()> targetFrameRate;
        std::function<Engine::Camera*()> uiCamera;
        // Engine::Camera::main() when empty.
        std::function<Engine::Camera*()> mainCamera;
        // Registers with the central updater; tests drive DoUpdate themselves.
        bool useUpdater = true;
    };

    FpsTracker();
    explicit FpsTracker(Parts parts);
    ~FpsTracker() override;

    void StartRecording(double duration, int sampleRate, Completed onRecodingCompleted);
    void StopRecording();
    bool isRecording() const { return _recording; }
    void DoUpdate(float deltaTime) override;
    // Frames recorded longer than overWhat seconds.
    int FrameCountOver(double overWhat) const;

    // The probes of the running recording, or null.
    UpdateTime* updateTime() const { return _updateTime.get(); }
    CameraRenderTime* mainCameraTime() const { return _mainCameraTime.get(); }
    CameraRenderTime* uiCameraTime() const { return _uiCameraTime.get(); }
    // The last row built.
    const Row& uploadParameters() const { return _uploadParameters; }

    // "Log:12;War:3": kinds in their first arrival order.
    static std::string MessagesText(const std::vector<std::pair<Engine::LogType, unsigned>>& counts);

    static void Reflect(Engine::TypeBuilder<FpsTracker>& t);

private:
    void HandleOnUpdate(double dt);
    void PrepareResults();
    void ResetCachedValues();
    void AddSeriesRows(const std::string& series, const char* valueName, const char* graphName, const std::string& low,
                       const std::string& high);
    void AddProbeRows(const char* averageName, const char* graphName, std::vector<double> times, bool probed, int low,
                      int high);

    Parts _parts;
    bool _recording = false;
    Completed _onRecodingCompleted;
    Row _uploadParameters;
    double _totalDuration = 0.0;
    double _currentDuration = 0.0;
    int _fpsSamplingThreshold = 1;
    int _fpsSampleFrameCount = 0;
    double _fpsSampleDeltaTime = 0.0;
    double _fpsSample = 0.0;
    int _target = 60;
    std::vector<double> _fpsSamplesList;
    std::vector<double> _rawFrameTimes;
    std::vector<double> _updateTimes;
    std::vector<double> _mainCameraTimes;
    std::vector<double> _uiCameraTimes;
    std::unique_ptr<UpdateTime> _updateTime;
    std::unique_ptr<CameraRenderTime> _mainCameraTime;
    std::unique_ptr<CameraRenderTime> _uiCameraTime;
    bool _probedMain = false;
    bool _probedUi = false;
    double _frameTimeVarianceYMin = 0.0;
    double _frameTimeVarianceYMax = 0.0;
    std::vector<std::pair<Engine::LogType, unsigned>> _logsReceived;
    Engine::Subscription _logSubscription;
};

} // namespace Vellgate::Debug
