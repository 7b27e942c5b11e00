#pragma once
// The ABTest analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IABTestAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class ABTestAnalytics final : public IABTestAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<ABTestAnalytics>& t);
};

} // namespace Vellgate::Analytics
