#pragma once
// The InAppUpdates analytics. Least form: it sends nothing yet; the analytics
// issue adds its events.

#include "analytics/IInAppUpdatesAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class InAppUpdatesAnalytics final : public IInAppUpdatesAnalytics {
public:
    static void Reflect(Engine::TypeBuilder<InAppUpdatesAnalytics>& t);
};

} // namespace Vellgate::Analytics
