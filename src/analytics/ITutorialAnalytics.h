#pragma once
// The analytics events of the tutorial run: its start, each step entered
// (by the step trigger's world z) and its completion; the log of one
// tutorial run is cleared when its level is made.

namespace Vellgate::Analytics {

class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;
    virtual void ClearLog() = 0;
    virtual void LogTutorialStarted() = 0;
    virtual void LogTutorialStepEntered(float stepZ) = 0;
    virtual void LogTutorialCompleted() = 0;
};

} // namespace Vellgate::Analytics
