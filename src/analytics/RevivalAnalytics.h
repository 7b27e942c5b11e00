#pragma once
// The Revival analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IRevivalAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class RevivalAnalytics final : public IRevivalAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<RevivalAnalytics>& t);
};

} // namespace Vellgate::Analytics
