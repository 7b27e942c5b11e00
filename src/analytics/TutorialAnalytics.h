#pragma once
// The first-run tutorial's analytics. Each checkpoint is counted by its
// position along the track, in first-entry order: 0 when first entered,
// plus one each time the tutorial's rewinds bring the runner through it
// again. The start sends the app analytics SDK's tutorial-begin event; the
// completion sends "TutorialProgress" ("CompletedState": the counts joined
// with ";") to the event analytics SDK and, as "std_tutorial_completion"
// with "std_content" and "std_success" = "True", to the attribution SDK,
// then the app analytics SDK's tutorial-complete event. ClearLog starts a
// new tutorial level's count.

#include "analytics/AnalyticsLogger.h"
#include "analytics/ITutorialAnalytics.h"

#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TutorialAnalytics final : public AnalyticsLogger, public ITutorialAnalytics {
public:
    static constexpr const char* EventIDTutorialProgress = "TutorialProgress";
    static constexpr const char* EventIDAttributionTutorialProgress = "std_tutorial_completion";
    static constexpr const char* AppEventTutorialBegin = "tutorial_begin";
    static constexpr const char* AppEventTutorialComplete = "tutorial_complete";

    TutorialAnalytics() : AnalyticsLogger("TutorialAnalytics") {}

    void ClearLog() override;
    void LogTutorialStarted() override;
    void LogTutorialStepEntered(float stepZ) override;
    void LogTutorialCompleted() override;

    bool started() const { return _started; }
    bool completed() const { return _completed; }
    // The checkpoints' positions in first-entry order.
    std::vector<float> stepsEntered() const;

    static void Reflect(Engine::TypeBuilder<TutorialAnalytics>& t);

private:
    bool _started = false;
    bool _completed = false;
    std::vector<std::pair<float, int>> _stepsEntered;
};

} // namespace Vellgate::Analytics
