#include "analytics/PlayerCurrencySnapshotAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void PlayerCurrencySnapshotAnalytics::Reflect(Engine::TypeBuilder<PlayerCurrencySnapshotAnalytics>& t) {
    t.Name("PlayerCurrencySnapshotAnalytics").Implements<Economy::IPlayerCurrencySnapshotAnalytics>();
}

} // namespace Vellgate::Analytics
