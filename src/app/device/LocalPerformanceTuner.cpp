/*
 * Each service call ends in Answer, which journals it and looks up the error code scripted for its
 * name. Annotations and fidelity settings are reduced to a text detail after a colon, so the
 * journal shows both the order of the calls and what they carried.
 */
#include "app/device/LocalPerformanceTuner.h"

namespace Vellgate::App::Device {

namespace {
const char* ScreenName(Screen s) {
    switch (s) {
    case Screen::Ingame:
        return "Ingame";
    case Screen::Menu:
        return "Menu";
    case Screen::Loading:
        return "Loading";
    default:
        return "Invalid";
    }
}
} // namespace

int LocalPerformanceTuner::Answer(const std::string& call, const std::string& detail) {
    _journal.push_back(detail.empty() ? call : call + ":" + detail);
    // The lookup uses the bare call name, so one scripted code covers every screen or quality
    // passed to that call.
    auto it = _script.find(call);
    return it == _script.end() ? 0 : it->second;
}

int LocalPerformanceTuner::SetCurrentAnnotation(const Annotation& a) {
    return Answer("SetCurrentAnnotation", ScreenName(a.screen));
}

int LocalPerformanceTuner::SetFidelityParameters(const FidelityParams& p) {
    return Answer("SetFidelityParameters",
                  p.graphicsQuality == GraphicsQuality::Highquality ? "Highquality" : "Lowquality");
}

int LocalPerformanceTuner::StartLoadingGroup(const LoadingTimeMetadata&, const Annotation& a, std::uint64_t& handle) {
    // The handle is handed out before the scripted code is known, so a scripted failure consumes
    // one too. Groups and recordings share the counter: a first group gets 1, a recording after it
    // 2.
    handle = _nextHandle++;
    return Answer("StartLoadingGroup", ScreenName(a.screen));
}

int LocalPerformanceTuner::StopLoadingGroup(std::uint64_t) { return Answer("StopLoadingGroup"); }

int LocalPerformanceTuner::StartRecordingLoadingTime(const LoadingTimeMetadata&, const Annotation& a,
                                                     std::uint64_t& handle) {
    handle = _nextHandle++;
    return Answer("StartRecordingLoadingTime", ScreenName(a.screen));
}

int LocalPerformanceTuner::StopRecordingLoadingTime(std::uint64_t) { return Answer("StopRecordingLoadingTime"); }

} // namespace Vellgate::App::Device
