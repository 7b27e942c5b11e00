#pragma once
// The Narrative analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/INarrativeAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class NarrativeAnalytics final : public INarrativeAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<NarrativeAnalytics>& t);
};

} // namespace Vellgate::Analytics
