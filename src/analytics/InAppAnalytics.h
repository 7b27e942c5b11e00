#pragma once
// The InApp analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IInAppAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class InAppAnalytics final : public IInAppAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<InAppAnalytics>& t);
};

} // namespace Vellgate::Analytics
