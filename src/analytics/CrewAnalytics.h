#pragma once
// The Crew analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ICrewAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class CrewAnalytics final : public ICrewAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<CrewAnalytics>& t);
};

} // namespace Vellgate::Analytics
