#pragma once
// The Research analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IResearchAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class ResearchAnalytics final : public IResearchAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<ResearchAnalytics>& t);
};

} // namespace Vellgate::Analytics
