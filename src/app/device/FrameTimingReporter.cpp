#include "app/device/FrameTimingReporter.h"

#include "app/device/LocalPerformanceTuner.h"
#include "core/logging/Log.h"
#include "engine/base/Subscription.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/run/IIngameScreen.h"

#include <fmt/format.h>

namespace Vellgate::App::Device {

namespace {
struct ReporterState {
    std::shared_ptr<IPerformanceTuner> tuner;
    bool loading = false;
    std::uint64_t loadingGroup = 0;
    std::uint64_t loadingRecording = 0;
    Engine::Subscription screenChanged;
};
ReporterState& State() {
    static ReporterState state;
    return state;
}
const std::shared_ptr<Core::Logging::Log>& Log() {
    static const auto log = Core::Logging::Log::Create("FrameTimingReporter");
    return log;
}
void Annotate(Screen screen) {
    if (!State().tuner) return;
    State().tuner->SetCurrentAnnotation(Annotation{screen});
}
} // namespace

void FrameTimingReporter::Initialize(UI::Core::IUISystem& uiSystem, std::shared_ptr<IPerformanceTuner> tuner) {
    ReporterState& s = State();
    if (!tuner) tuner = std::make_shared<LocalPerformanceTuner>();
    const int code = tuner->Start();
    if (code != 0) {
        Log()->Error(fmt::format("Could not start the performance tuner, returned error code {0}", code));
        return;
    }
    s.tuner = std::move(tuner);
    SetAnnotationLoadingScreen();
    StartRecordingLoadingTime();
    s.screenChanged = uiSystem.screenChanged().Subscribe([](UI::Core::View* view) {
        if (dynamic_cast<UI::Run::IIngameScreen*>(view)) SetAnnotationInGameScreen();
        else SetAnnotationMenuScreen();
        StopRecordingLoadingTime();
    });
}

void FrameTimingReporter::SetFidelity(bool highQuality) {
    if (!State().tuner) return;
    State().tuner->SetFidelityParameters(
        FidelityParams{highQuality ? GraphicsQuality::Highquality : GraphicsQuality::Lowquality});
}

void FrameTimingReporter::SetAnnotationLoadingScreen() { Annotate(Screen::Loading); }
void FrameTimingReporter::SetAnnotationInGameScreen() { Annotate(Screen::Ingame); }
void FrameTimingReporter::SetAnnotationMenuScreen() { Annotate(Screen::Menu); }

void FrameTimingReporter::StartRecordingLoadingTime() {
    ReporterState& s = State();
    if (!s.tuner) return;
    const LoadingTimeMetadata metadata{LoadingState::ColdStart};
    const Annotation annotation{Screen::Loading};
    int code = s.tuner->StartLoadingGroup(metadata, annotation, s.loadingGroup);
    if (code != 0) {
        Log()->Error(fmt::format("Could not start loading group, returned error code {0}", code));
        return;
    }
    code = s.tuner->StartRecordingLoadingTime(metadata, annotation, s.loadingRecording);
    if (code != 0) {
        Log()->Error(fmt::format("Could not start recording of load time, returned error code {0}", code));
        return;
    }
    s.loading = true;
}

void FrameTimingReporter::StopRecordingLoadingTime() {
    ReporterState& s = State();
    if (!s.tuner || !s.loading) return;
    int code = s.tuner->StopRecordingLoadingTime(s.loadingRecording);
    if (code != 0) {
        Log()->Error(fmt::format("Could not stop recording of load time, returned error code {0}", code));
        return;
    }
    code = s.tuner->StopLoadingGroup(s.loadingGroup);
    if (code != 0) {
        Log()->Error(fmt::format("Could not stop loading group, returned error code {0}", code));
        return;
    }
    s.loading = false;
}

IPerformanceTuner* FrameTimingReporter::tuner() { return State().tuner.get(); }
bool FrameTimingReporter::isLoading() { return State().loading; }

void FrameTimingReporter::ResetForTests() {
    ReporterState& s = State();
    s.screenChanged.Unsubscribe();
    s.tuner.reset();
    s.loading = false;
}

} // namespace Vellgate::App::Device
