/*
 * Collects frame deltas, probe readings and log counts during a recording, then formats them as
 * one result row. StartRecording resets the state, hooks up the log listener and probes, and
 * registers for updates last. Each update appends to the raw list; whenever a sample window fills,
 * one rate and the latest LastData of each existing probe are stored. The update that passes the
 * duration stops the recording, builds the row and then calls the completion handler, in that
 * order. StopRecording called from elsewhere ends the recording without building a row or calling
 * the handler.
 */
#include "debug/FpsTracker.h"

#include "core/logging/Log.h"
#include "core/timing/StaticUpdater.h"
#include "debug/SpreadsheetParser.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/FramePhase.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <numeric>

namespace Vellgate::Debug {

namespace {

const std::shared_ptr<Core::Logging::Log> RenderLog = Core::Logging::Log::Create("RenderTracker");

constexpr const char* NotAvailable = "N/A";

// The clock is monotonic, so changes to the system time cannot distort an interval. Its epoch is
// arbitrary: only the difference of two readings means anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Joined(const std::vector<double>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text.push_back(FpsTracker::FpsSampleSeparator);
        Engine::InvariantNumber::AppendDouble(text, values[i]);
    }
    return text;
}

// The separator goes into the formula as well, so that its split cuts the series at the same
// character that joined it.
std::string Graph(const std::string& series, const std::string& low, const std::string& high) {
    return Engine::Format(FpsTracker::SparklineGraphMinMaxFormat, series,
                          std::string(1, FpsTracker::FpsSampleSeparator), low, high);
}

} // namespace

// The hooks sit at the two extremes of the order range, so the span takes in the other hooks of
// both phases. Without an active loop nothing is hooked and LastData stays 0.
UpdateTime::UpdateTime() {
    Engine::FrameLoop* loop = Engine::FrameLoop::active();
    if (!loop) return;
    _updateHook = loop->AddPhaseHook(Engine::FramePhase::Update, INT_MIN, [this] { lastUpdate = SteadySeconds(); });
    _lateHook = loop->AddPhaseHook(Engine::FramePhase::LateUpdate, INT_MAX, [this] {
        lastLateUpdate = SteadySeconds();
        LastData = (lastLateUpdate - lastUpdate) * 1000.0;
    });
}

// The hooks capture this and must not outlive the object. The loop is looked up again because it
// may be gone by now, and a zero handle means the hook was never added.
UpdateTime::~UpdateTime() {
    if (Engine::FrameLoop* loop = Engine::FrameLoop::active()) {
        if (_updateHook) loop->RemovePhaseHook(_updateHook);
        if (_lateHook) loop->RemovePhaseHook(_lateHook);
    }
}

// Each draw overwrites LastData, so a reader gets the latest draw and no history. A draw from
// 10.000 s to 10.0025 s reads as 2.5.
CameraRenderTime::CameraRenderTime(Engine::Camera& camera) {
    _pre = camera.preRender().Subscribe([this](Engine::Camera&) { lastPreRender = SteadySeconds(); });
    _post = camera.postRender().Subscribe([this](Engine::Camera&) {
        lastPostRender = SteadySeconds();
        LastData = (lastPostRender - lastPreRender) * 1000.0;
    });
}

RenderTracker::RenderTracker(Engine::Camera& camera) {
    _pre = camera.preRender().Subscribe([this](Engine::Camera&) { _preRenderTimestamp = SteadySeconds(); });
    _post = camera.postRender().Subscribe([this](Engine::Camera&) {
        _postRenderTimestamp = SteadySeconds();
        RenderLog->Info(Engine::Format("Render time: {0:0.0000000}", _postRenderTimestamp - _preRenderTimestamp));
    });
}

FpsTracker::FpsTracker() = default;
FpsTracker::FpsTracker(Parts parts) : _parts(std::move(parts)) {}
// The updater and the log handler both hold this object's raw address, so a running recording has
// to be detached before the members go.
FpsTracker::~FpsTracker() { StopRecording(); }

std::string FpsTracker::MessagesText(const std::vector<std::pair<Engine::LogType, unsigned>>& counts) {
    std::string text;
    for (const auto& [type, count] : counts) {
        if (!text.empty()) text.push_back(FpsSampleSeparator);
        text += std::string(Engine::LogTypeName(type)).substr(0, 3) + ":" + std::to_string(count);
    }
    return text;
}

// Clears the previous row too, so a reference obtained from uploadParameters() reads empty after a
// restart. The log counts are not touched here; StartRecording clears them itself.
void FpsTracker::ResetCachedValues() {
    _fpsSample = 0.0;
    _currentDuration = 0.0;
    _fpsSamplesList.clear();
    _rawFrameTimes.clear();
    _updateTimes.clear();
    _mainCameraTimes.clear();
    _uiCameraTimes.clear();
    _uploadParameters.clear();
    _fpsSampleFrameCount = 0;
    _fpsSampleDeltaTime = 0.0;
}

// Starting during a recording abandons it: its probes and registration are dropped and its handler
// is replaced without being called.
void FpsTracker::StartRecording(double duration, int sampleRate, Completed onRecodingCompleted) {
    StopRecording();
    _target = _parts.targetFrameRate ? _parts.targetFrameRate() : 60;
    // The vertical range of the percentile graph, 5 ms either side of the ideal frame time. A
    // target of 60 gives 16.67 ms, hence about 11.67 to 21.67.
    _frameTimeVarianceYMin = 1000.0 / _target - 5.0;
    _frameTimeVarianceYMax = 1000.0 / _target + 5.0;
    _totalDuration = duration;
    // At least 1, because the value is a divisor below and because the frame counter, compared
    // after its increment, would never equal 0.
    _fpsSamplingThreshold = std::max(1, sampleRate);
    _onRecodingCompleted = std::move(onRecodingCompleted);
    _logsReceived.clear();
    _logSubscription = Engine::Console::messageReceived().Subscribe(
        [this](const std::string&, const std::string&, Engine::LogType type) {
            auto it = std::find_if(_logsReceived.begin(), _logsReceived.end(),
                                   [type](const auto& entry) { return entry.first == type; });
            if (it == _logsReceived.end()) {
                _logsReceived.emplace_back(type, 1u);
            } else {
                ++it->second;
            }
        });
    ResetCachedValues();
    // One entry a frame for the whole recording, reserved now so that a
    // frame only appends.
    const double expectedFrames = std::max(0.0, duration) * std::max(_target, 60) * 2.0 + 16.0;
    // Twice the expected frame count plus a margin: 10 s at a target of 60 reserves 1216 entries.
    // The cap bounds the memory for very long durations; beyond it the vector simply grows.
    _rawFrameTimes.reserve(static_cast<std::size_t>(std::min(expectedFrames, 1.0e7)));
    const std::size_t samples = _rawFrameTimes.capacity() / static_cast<std::size_t>(_fpsSamplingThreshold) + 1;
    for (auto* list : {&_fpsSamplesList, &_updateTimes, &_mainCameraTimes, &_uiCameraTimes})
        list->reserve(samples);
    if (Engine::Camera* ui = _parts.uiCamera ? _parts.uiCamera() : nullptr)
        _uiCameraTime = std::make_unique<CameraRenderTime>(*ui);
    Engine::Camera* main = _parts.mainCamera ? _parts.mainCamera() : Engine::Camera::main();
    if (main) {
        _mainCameraTime = std::make_unique<CameraRenderTime>(*main);
        _updateTime = std::make_unique<UpdateTime>();
    }
    _recording = true;
    if (_parts.useUpdater) Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
}

// May be called at any time, also when nothing is recording. The collected samples survive, which
// PrepareResults relies on. _recording is cleared last because the deregistration depends on it.
void FpsTracker::StopRecording() {
    _updateTime.reset();
    _mainCameraTime.reset();
    _uiCameraTime.reset();
    if (_recording && _parts.useUpdater) {
        if (Core::Timing::StaticUpdater* updater = Core::Timing::StaticUpdater::existing())
            updater->DeregisterUpdate(this);
    }
    _logSubscription.Unsubscribe();
    _recording = false;
}

void FpsTracker::DoUpdate(float deltaTime) { HandleOnUpdate(deltaTime); }

void FpsTracker::HandleOnUpdate(double dt) {
    if (!_recording) return;
    ++_fpsSampleFrameCount;
    _fpsSampleDeltaTime += dt;
    _rawFrameTimes.push_back(dt);
    _currentDuration += dt;
    if (_fpsSampleFrameCount == _fpsSamplingThreshold) {
        // Frames divided by their summed time, so long frames weigh in fully: 30 frames taking 0.5
        // s give 60.
        _fpsSample = _fpsSampleFrameCount / _fpsSampleDeltaTime;
        _fpsSamplesList.push_back(_fpsSample);
        if (_updateTime) _updateTimes.push_back(_updateTime->LastData);
        if (_mainCameraTime) _mainCameraTimes.push_back(_mainCameraTime->LastData);
        if (_uiCameraTime) _uiCameraTimes.push_back(_uiCameraTime->LastData);
        _fpsSampleFrameCount = 0;
        _fpsSampleDeltaTime = 0.0;
    }
    // The comparison is strict, so the recorded time ends slightly above the duration. Frames in
    // an unfinished window yield no sample but stay in the raw list: 100 frames at a rate of 30
    // give 3 samples, and the last 10 count only towards the percentiles and frame counts.
    if (_currentDuration > _totalDuration) {
        // Must be noted before StopRecording, which destroys the probes; PrepareResults needs to
        // know whether they existed.
        _probedMain = _mainCameraTime != nullptr;
        _probedUi = _uiCameraTime != nullptr;
        StopRecording();
        PrepareResults();
        if (_onRecodingCompleted) {
            // The handler may start the next recording.
            Completed handler = std::move(_onRecodingCompleted);
            // The argument refers to _uploadParameters, which StartRecording clears, so a handler
            // that restarts must finish with the row or copy it first.
            handler(_uploadParameters);
        }
    }
}

int FpsTracker::FrameCountOver(double overWhat) const {
    return static_cast<int>(
        std::count_if(_rawFrameTimes.begin(), _rawFrameTimes.end(), [overWhat](double t) { return t > overWhat; }));
}

// Pieces are numbered from 1 only when there are several, each value cell being followed by its
// own graph: "Raw FPS 1", "FPS Graph 1", "Raw FPS 2" and so on.
void FpsTracker::AddSeriesRows(const std::string& series, const char* valueName, const char* graphName,
                               const std::string& low, const std::string& high) {
    if (series.empty()) {
        _uploadParameters.emplace_back(valueName, NotAvailable);
        return;
    }
    const auto pieces = SpreadsheetParser::ParseValue(series, FpsSampleSeparator);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string suffix = pieces.size() > 1 ? " " + std::to_string(k + 1) : std::string();
        _uploadParameters.emplace_back(valueName + suffix, pieces[k]);
        _uploadParameters.emplace_back(graphName + suffix, Graph(pieces[k], low, high));
    }
}

void FpsTracker::AddProbeRows(const char* averageName, const char* graphName, std::vector<double> times, bool probed,
                              int low, int high) {
    if (!probed || times.empty()) {
        _uploadParameters.emplace_back(averageName, NotAvailable);
        return;
    }
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    _uploadParameters.emplace_back(averageName, Engine::InvariantNumber::ToString(mean));
    _uploadParameters.emplace_back(graphName, Graph(Joined(times), std::to_string(low), std::to_string(high)));
}

// The order of the calls below is the order of the pairs in the row.
void FpsTracker::PrepareResults() {
    _uploadParameters.clear();
    std::string frameRates;
    double smallest = 0.0;
    double largest = 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < _fpsSamplesList.size(); ++i) {
        const double sample = _fpsSamplesList[i];
        frameRates += SpreadsheetParser::ParseValue(sample);
        frameRates.push_back(FpsSampleSeparator);
        // The first sample seeds both extremes; otherwise the initial 0 would always win as the
        // minimum.
        smallest = i == 0 ? sample : std::min(smallest, sample);
        largest = i == 0 ? sample : std::max(largest, sample);
        sum += sample;
    }
    // Sorted on a copy, ascending, so the percentile series runs from the shortest frames to the
    // longest.
    std::vector<double> sorted = _rawFrameTimes;
    std::sort(sorted.begin(), sorted.end());
    std::string percentiles;
    // Bucket size rounded up, so 100 buckets always cover every frame. 250 frames give buckets of
    // 3: 83 full ones and a last one holding a single frame, after which the loop breaks. With no
    // frames the size is 0 and the loop is skipped.
    const std::size_t n = (sorted.size() + 99) / 100;
    for (std::size_t i = 0; n > 0 && i < 100; ++i) {
        const std::size_t first = n * i;
        if (first >= sorted.size()) break;
        const std::size_t last = std::min(sorted.size(), first + n);
        const double mean = std::accumulate(sorted.begin() + static_cast<std::ptrdiff_t>(first),
                                            sorted.begin() + static_cast<std::ptrdiff_t>(last), 0.0) /
                            static_cast<double>(last - first);
        percentiles += SpreadsheetParser::ParseValue(mean * 1000.0);
        percentiles.push_back(FpsSampleSeparator);
    }
    // Drops the trailing separator. A series without samples stays empty, which AddSeriesRows
    // turns into "N/A".
    if (!frameRates.empty()) frameRates.pop_back();
    if (!percentiles.empty()) percentiles.pop_back();

    const bool sampled = !_fpsSamplesList.empty();
    auto add = [this](const char* description, std::string value) {
        _uploadParameters.emplace_back(description, std::move(value));
    };
    add("HD", _parts.highQualityGraphics && _parts.highQualityGraphics() ? "True" : "False");
    add("Target Frame Rate", SpreadsheetParser::ParseValue(static_cast<double>(_target)));
    add("Duration", SpreadsheetParser::ParseValue(_currentDuration));
    add("Sample rate", SpreadsheetParser::ParseValue(static_cast<double>(_fpsSamplingThreshold)));
    add("Min FPS", sampled ? SpreadsheetParser::ParseValue(smallest) : NotAvailable);
    // The mean of the samples, each weighted equally: samples of 60 and 30 give 45.
    add("Avg FPS",
        sampled ? SpreadsheetParser::ParseValue(sum / static_cast<double>(_fpsSamplesList.size())) : NotAvailable);
    add("Max FPS", sampled ? SpreadsheetParser::ParseValue(largest) : NotAvailable);
    AddSeriesRows(frameRates, "Raw FPS", "FPS Graph", std::to_string(_target - 5), std::to_string(_target + 5));
    AddSeriesRows(percentiles, "Percentile Frame Times", "Variance Graph",
                  Engine::InvariantNumber::ToString(_frameTimeVarianceYMin),
                  Engine::InvariantNumber::ToString(_frameTimeVarianceYMax));
    // The counts are cumulative, with limits in seconds matching the milliseconds in the label.
    // Frames of 10, 20 and 40 ms give "3;2;1;1".
    add("FrameCount;>17;>23;>34", Engine::Format("{0};{1};{2};{3}", static_cast<int>(_rawFrameTimes.size()),
                                                 FrameCountOver(0.017), FrameCountOver(0.023), FrameCountOver(0.034)));
    // The first update reading comes from the frame the recording started in.
    std::vector<double> updates = _updateTimes;
    // A recording with a single sample is left with no update reading, and its average becomes
    // "N/A".
    if (!updates.empty()) updates.erase(updates.begin());
    AddProbeRows("Update Avg (ms)", "Update Times", std::move(updates), _probedMain, 0, 2);
    AddProbeRows("Main Camera Avg (ms)", "Main Camera Times", _mainCameraTimes, _probedMain, 2, 5);
    AddProbeRows("UI Camera Avg (ms)", "UI Camera Times", _uiCameraTimes, _probedUi, 1, 3);
    add("Messages Received", MessagesText(_logsReceived));
}

void FpsTracker::Reflect(Engine::TypeBuilder<FpsTracker>& t) { t.Name("FpsTracker"); }

} // namespace Vellgate::Debug
