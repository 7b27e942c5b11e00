#pragma once
// The Talent analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/ITalentAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class TalentAnalytics final : public ITalentAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<TalentAnalytics>& t);
};

} // namespace Vellgate::Analytics
