#pragma once
// The Upgrade analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IUpgradeAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class UpgradeAnalytics final : public IUpgradeAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<UpgradeAnalytics>& t);
};

} // namespace Vellgate::Analytics
