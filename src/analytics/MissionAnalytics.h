#pragma once
// The Mission analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IMissionAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class MissionAnalytics final : public IMissionAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<MissionAnalytics>& t);
};

} // namespace Vellgate::Analytics
