#pragma once
// Feeds the platform's performance-tuning service (class-wide state): the
// kind of screen showing, the graphics quality in force, and the start-up
// loading time, which runs from Initialize to the first screen shown.
// Without a tuner (Initialize not run, or the tuner failed to start) every
// operation does nothing.
//
// Fails: failures of the tuner are logged with their error code and
// skipped: "Could not start loading group, returned error code {0}" and
// the like; a failed start logs "Could not start the performance tuner,
// returned error code {0}".

#include <cstdint>
#include <memory>

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::App::Device {

class IPerformanceTuner;

class FrameTimingReporter {
public:
    // tuner: null uses a LocalPerformanceTuner.
    static void Initialize(UI::Core::IUISystem& uiSystem, std::shared_ptr<IPerformanceTuner> tuner = nullptr);
    static void SetFidelity(bool highQuality);
    static void SetAnnotationLoadingScreen();
    static void SetAnnotationInGameScreen();
    static void SetAnnotationMenuScreen();
    static void StartRecordingLoadingTime();
    static void StopRecordingLoadingTime();

    static IPerformanceTuner* tuner();
    static bool isLoading();
    static void ResetForTests();
};

} // namespace Vellgate::App::Device
