#pragma once
// The SeasonPass analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ISeasonPassAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SeasonPassAnalytics final : public ISeasonPassAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<SeasonPassAnalytics>& t);
};

} // namespace Vellgate::Analytics
