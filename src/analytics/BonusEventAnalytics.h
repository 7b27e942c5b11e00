#pragma once
// The BonusEvent analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IBonusEventAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class BonusEventAnalytics final : public IBonusEventAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<BonusEventAnalytics>& t);
};

} // namespace Vellgate::Analytics
