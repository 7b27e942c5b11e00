#pragma once
// The Multiplier analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IMultiplierAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class MultiplierAnalytics final : public IMultiplierAnalytics {
public:
    void OnMultiplierChanged(float newMultiplier) override { (void)newMultiplier; }
    static void Reflect(Engine::TypeBuilder<MultiplierAnalytics>& t);
};

} // namespace Vellgate::Analytics
