/*
 * Picks the blueprint's icon by a tier index from a callback that all instances share.
 */
#include "economy/ScoreBoostBlueprintParameters.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {

std::function<int()>& TierIndexSource() {
    static std::function<int()> source;
    return source;
}

} // namespace

std::string ScoreBoostBlueprintParameters::icon() const {
    // Calling an empty std::function throws, so it is tested first. The index is asked for at each
    // call and not kept, so the icon follows the tier.
    if (!TierIndexSource()) return _icon;
    return _iconData.GetData(TierIndexSource()());
}

void ScoreBoostBlueprintParameters::SetCurrentTierIndexSource(std::function<int()> source) {
    TierIndexSource() = std::move(source);
}

void ScoreBoostBlueprintParameters::Reflect(Engine::TypeBuilder<ScoreBoostBlueprintParameters>& t) {
    t.Name("ScoreBoostBlueprintParameters")
        .Base<UpgradeBlueprintParameters>()
        .Field("_iconData", &ScoreBoostBlueprintParameters::_iconData);
}

} // namespace Vellgate::Economy
