#pragma once
// The Performance analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IPerformanceAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PerformanceAnalytics final : public IPerformanceAnalytics {
public:
    void LogLoadingCompleted(int loadTime) override { _loadTime = loadTime; }
    // The last loading time logged, or -1.
    int loadTime() const { return _loadTime; }

    static void Reflect(Engine::TypeBuilder<PerformanceAnalytics>& t);

private:
    int _loadTime = -1;
};

} // namespace Vellgate::Analytics
