#pragma once
// The AgeGate analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IAgeGateAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class AgeGateAnalytics final : public IAgeGateAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<AgeGateAnalytics>& t);
};

} // namespace Vellgate::Analytics
