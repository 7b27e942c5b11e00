/*
 * Holds the score of each demolishable obstacle type and keeps that table complete. GetScore looks
 * a type up, while ValidateDemolishableTypesScores repairs the list against the fixed set from
 * allDemolishableObstacleTypes. A type added to the enum has to join that set too, or validation
 * removes its entry.
 */
#include "interactables/DemolishableObstacleData.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Vellgate::Interactables {

namespace {
const Core::Logging::Log& ClassLog() {
    // The static pointer keeps the log alive, so the returned reference stays valid between calls.
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("DemolishableObstacleData");
    return *log;
}

bool IsKnown(DemolishableObstacleTypes type) {
    const auto& all = DemolishableObstacleData::allDemolishableObstacleTypes();
    return std::find(all.begin(), all.end(), type) != all.end();
}
} // namespace

const std::array<DemolishableObstacleTypes, 3>& DemolishableObstacleData::allDemolishableObstacleTypes() {
    static const std::array<DemolishableObstacleTypes, 3> all{
        DemolishableObstacleTypes::Small, DemolishableObstacleTypes::Big, DemolishableObstacleTypes::Ignored};
    return all;
}

// The first matching entry decides. A type without one is logged as an error and scores 0, not
// _fallBackScore, which is used only by validation.
float DemolishableObstacleData::GetScore(DemolishableObstacleTypes type) const {
    for (const DemolishableObstacleTypeScore& entry : _demolishableObstacleTypeScores)
        if (entry.obstacleType == type) return static_cast<float>(entry.obstacleScore);
    ClassLog().Error("No score for demolishable obstacle type " + std::to_string(static_cast<int>(type)));
    return 0.0f;
}

void DemolishableObstacleData::ValidateDemolishableTypesScores() {
    // Missing types are appended in the set's order: a list holding only Big ends as Big, Small,
    // Ignored, the last two with the fallback score. Scores already present are left alone.
    for (DemolishableObstacleTypes type : allDemolishableObstacleTypes()) {
        const bool present =
            std::any_of(_demolishableObstacleTypeScores.begin(), _demolishableObstacleTypeScores.end(),
                        [type](const DemolishableObstacleTypeScore& e) { return e.obstacleType == type; });
        if (!present) _demolishableObstacleTypeScores.push_back({type, _fallBackScore});
    }
    // Entries are held by value, so no entry object can be listed twice:
    // only the unknown types have to go.
    for (std::size_t i = _demolishableObstacleTypeScores.size(); i-- > 0;)
        if (!IsKnown(_demolishableObstacleTypeScores[i].obstacleType))
            _demolishableObstacleTypeScores.erase(_demolishableObstacleTypeScores.begin() +
                                                  static_cast<std::ptrdiff_t>(i));
}

void DemolishableObstacleData::Reflect(Engine::TypeBuilder<DemolishableObstacleData>& t) {
    t.Name("DemolishableObstacleData")
        .Field("_demolishableObstacleTypeScores", &DemolishableObstacleData::_demolishableObstacleTypeScores)
        .Field("_fallBackScore", &DemolishableObstacleData::_fallBackScore);
}

} // namespace Vellgate::Interactables
