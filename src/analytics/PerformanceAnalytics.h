#pragma once
// The Performance analytics. Least form: it sends nothing yet, it counts the
// memory warnings and keeps the loading time; the analytics issue adds its
// events.

#include "analytics/IPerformanceAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PerformanceAnalytics final : public IPerformanceAnalytics {
public:
    void MemoryWarning() override { ++_memoryWarnings; }
    void LogLoadingCompleted(int loadTime) override { _loadTime = loadTime; }
    int memoryWarnings() const { return _memoryWarnings; }
    // The last loading time logged, or -1.
    int loadTime() const { return _loadTime; }

    static void Reflect(Engine::TypeBuilder<PerformanceAnalytics>& t);

private:
    int _memoryWarnings = 0;
    int _loadTime = -1;
};

} // namespace Vellgate::Analytics
