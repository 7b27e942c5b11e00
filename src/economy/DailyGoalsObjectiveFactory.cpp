#include "economy/DailyGoalsObjectiveFactory.h"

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
    return !_requiredOnboarding || _requiredOnboarding->completed();
}

std::string DailyGoalsObjectiveFactory::AnalyticsId(std::string_view format) const {
    std::string text(format);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(_requiredProgress));
    return text;
}

void DailyGoalsObjectiveFactory::LoadAll(Engine::AssetDatabase& database, std::string_view folder) {
    const std::filesystem::path dir = database.root() / std::filesystem::path(std::string(folder));
    std::vector<std::string> stems;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") stems.push_back(entry.path().stem().string());
    std::sort(stems.begin(), stems.end());
    for (const std::string& stem : stems)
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
