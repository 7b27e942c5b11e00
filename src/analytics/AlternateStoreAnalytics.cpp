/*
 * Both queries read the alternate-store state held by the single AnalyticsRuntime instance, so
 * this class keeps none of its own.
 */
#include "analytics/AlternateStoreAnalytics.h"

#include "analytics/AnalyticsRuntime.h"

namespace Vellgate::Analytics {

bool AlternateStoreAnalytics::initialized() { return AnalyticsRuntime::instance().alternateStore().initialized; }

Engine::EventView<> AlternateStoreAnalytics::onInitialized() {
    return AnalyticsRuntime::instance().alternateStore().onInitialized.view();
}

} // namespace Vellgate::Analytics
