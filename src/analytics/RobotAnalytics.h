#pragma once
// The Robot analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IRobotAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class RobotAnalytics final : public IRobotAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<RobotAnalytics>& t);
};

} // namespace Vellgate::Analytics
