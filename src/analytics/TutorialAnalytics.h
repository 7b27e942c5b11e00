#pragma once
// The Tutorial analytics. Least form: it keeps the tutorial run's log
// (started, the steps entered in order, completed) and sends nothing yet;
// the analytics issue sends its events.

#include "analytics/ITutorialAnalytics.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TutorialAnalytics final : public ITutorialAnalytics {
public:
    void ClearLog() override {
        _started = false;
        _completed = false;
        _stepsEntered.clear();
    }
    void LogTutorialStarted() override { _started = true; }
    void LogTutorialStepEntered(float stepZ) override { _stepsEntered.push_back(stepZ); }
    void LogTutorialCompleted() override { _completed = true; }

    bool started() const { return _started; }
    bool completed() const { return _completed; }
    const std::vector<float>& stepsEntered() const { return _stepsEntered; }

    static void Reflect(Engine::TypeBuilder<TutorialAnalytics>& t);

private:
    bool _started = false;
    bool _completed = false;
    std::vector<float> _stepsEntered;
};

} // namespace Vellgate::Analytics
