/*
 * Throttles low-memory warnings before they reach analytics, using the time of the last report as
 * its only state.
 */
#include "ui/core/LowMemoryTrigger.h"

#include "analytics/IPerformanceAnalytics.h"
#include "core/util/MiscExtensions.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/LowMemoryReferences.h"

namespace Vellgate::UI::Core {

LowMemoryTrigger::LowMemoryTrigger(std::shared_ptr<Analytics::IPerformanceAnalytics> performanceAnalytics,
                                   Engine::EventView<> lowMemoryWarning, LowMemoryReferences* lowMemoryReferences,
                                   Clock realtimeSinceStartup)
    : _performanceAnalytics(std::move(performanceAnalytics)), _clock(std::move(realtimeSinceStartup)) {
    // The clock is settled before subscribing, because the handler calls it without a check.
    if (!_clock) _clock = [] { return Engine::Time::realtimeSinceStartupAsDouble(); };
    _warning = lowMemoryWarning.Subscribe([this] { OnLowMemory(); });
    if (lowMemoryReferences) Vellgate::Core::Util::MiscExtensions::Destroy(lowMemoryReferences->sceneObject());
}

void LowMemoryTrigger::OnLowMemory() {
    const double now = _clock();
    // Zero means nothing has been reported yet, so the first warning passes. After a report at
    // 12.0, one at 21.9 is dropped and one at 22.0 passes. A dropped warning leaves _lastTrigger
    // alone, so a steady stream is still reported.
    if (_lastTrigger > 0.0 && now - _lastTrigger < TriggerBufferDuration) return;
    _lastTrigger = now;
    if (_performanceAnalytics) _performanceAnalytics->MemoryWarning();
}

void LowMemoryTrigger::Reflect(Engine::TypeBuilder<LowMemoryTrigger>& t) { t.Name("LowMemoryTrigger"); }

} // namespace Vellgate::UI::Core
