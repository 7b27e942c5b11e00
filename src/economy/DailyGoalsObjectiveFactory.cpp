/*
 * Supplies the shared part of every goal factory: whether the goal is available, its analytics
 * text and the naming of the assets. LoadAll gives each factory its file name as id, and the goals
 * service uses that id as the key of the saved progress, so it has to run before goals are built.
 */
#include "economy/DailyGoalsObjectiveFactory.h"

#include "core/util/AssetFolder.h"
#include "economy/DailyGoalsObjective.h"
#include "economy/DailyGoalsObjectiveGroup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "onboarding/OnboardingSaveKey.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Vellgate::Economy {

bool DailyGoalsObjectiveFactory::isAvailable() const {
    // A goal with no onboarding step set is available from the start.
    return !_requiredOnboarding || _requiredOnboarding->completed();
}

std::string DailyGoalsObjectiveFactory::AnalyticsId(std::string_view format) const {
    std::string text(format);
    // Only the first marker is replaced: "win_{0}" with a required count of 3 gives "win_3", and a
    // format without a marker comes back unchanged.
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(_requiredProgress));
    return text;
}

void DailyGoalsObjectiveFactory::LoadAll(Engine::AssetDatabase& database, std::string_view folder) {
    for (const std::string& stem : Core::Util::AssetStemsIn(database, folder))
        database.Load<DailyGoalsObjectiveFactory>(std::string(folder) + "/" + stem)->setName(stem);
}

void DailyGoalsObjectiveFactory::Reflect(Engine::TypeBuilder<DailyGoalsObjectiveFactory>& t) {
    t.Name("DailyGoalsObjectiveFactory")
        .Field("_requiredOnboarding", &DailyGoalsObjectiveFactory::_requiredOnboarding)
        .Field("_displayDescriptionKeySingular", &DailyGoalsObjectiveFactory::_displayDescriptionKeySingular)
        .Field("_displayDescriptionKeyPlural", &DailyGoalsObjectiveFactory::_displayDescriptionKeyPlural)
        .Field("_iconTemplate", &DailyGoalsObjectiveFactory::_iconTemplate)
        .Field("_requiredProgress", &DailyGoalsObjectiveFactory::_requiredProgress)
        .Field("_group", &DailyGoalsObjectiveFactory::_group);
}

} // namespace Vellgate::Economy
