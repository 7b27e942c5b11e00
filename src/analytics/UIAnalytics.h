#pragma once
// The UI analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IUIAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class UIAnalytics final : public IUIAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<UIAnalytics>& t);
};

} // namespace Vellgate::Analytics
