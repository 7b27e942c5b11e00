#pragma once
// The alternative store's analytics wrapper (class-wide). This build has
// no such store: it never starts, so initialized stays false, onInitialized
// is never raised and the facade's alternate-store queue never flushes;
// Initialize and LogEvent do nothing.

#include "analytics/AnalyticsParameters.h"
#include "engine/base/Event.h"

#include <string>
#include <string_view>

namespace Vellgate::Analytics {

class AlternateStoreAnalytics {
public:
    AlternateStoreAnalytics() = delete;

    static bool initialized();
    static Engine::EventView<> onInitialized();
    static void Initialize(const std::string&) {}
    static void LogEvent(std::string_view, const AnalyticsParameters*) {}
};

} // namespace Vellgate::Analytics
