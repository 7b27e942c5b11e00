#pragma once
// The AdsTracker. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IAdAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class AdsTracker final : public IAdAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<AdsTracker>& t);
};

} // namespace Vellgate::Analytics
