#pragma once
// The DailyMenu analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IDailyMenuAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class DailyMenuAnalytics final : public IDailyMenuAnalytics {
public:
    void LogDailyGoalsReport(const std::vector<std::string>&, const std::vector<std::string>&) override {}
    static void Reflect(Engine::TypeBuilder<DailyMenuAnalytics>& t);
};

} // namespace Vellgate::Analytics
