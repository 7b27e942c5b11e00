/*
 * Looks up the rank of a badge kind and names badge assets after their files. NameAssets walks the
 * badge folders and then the single files, so a badge kept elsewhere needs an entry in BadgeFiles
 * to get its name.
 */
#include "ui/menu/BreadcrumbData.h"

#include "core/util/AssetFolder.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/BreadcrumbTemplateParameters.h"

#include <string>

namespace Vellgate::UI::Menu {

namespace {
// The folders that hold badge assets only; their Templates sub-folder
// holds the visuals.
constexpr std::string_view BadgeFolders[] = {"UI/Breadcrumbs", "Hideout/Breadcrumbs", "Crew/Breadcrumbs"};
// Badges kept beside their feature's other data.
constexpr std::string_view BadgeFiles[] = {"Economy/DailyGoals/DailyGoalsBreadcrumb"};
} // namespace

// The first match counts, so an asset entered twice has its more important position.
int BreadcrumbData::PositionOf(const BreadcrumbAsset* asset) const {
    for (std::size_t i = 0; i < _breadcrumbPriority.size(); ++i)
        if (_breadcrumbPriority[i] == asset) return static_cast<int>(i);
    return -1;
}

void BreadcrumbData::NameAssets(Engine::AssetDatabase& database) {
    for (std::string_view folder : BadgeFolders) {
        for (const std::string& stem : Vellgate::Core::Util::AssetStemsIn(database, folder))
            database.Load<BreadcrumbAsset>(std::string(folder) + "/" + stem)->setName(stem);
        // The visuals are a different type from the badges, so their sub-folder is listed and
        // loaded separately.
        const std::string templates = std::string(folder) + "/Templates";
        for (const std::string& stem : Vellgate::Core::Util::AssetStemsIn(database, templates))
            database.Load<BreadcrumbTemplateParameters>(templates + "/" + stem)->setName(stem);
    }
    // Unlike the folder entries, an absent file is skipped. The name is what follows the last
    // slash, here "DailyGoalsBreadcrumb"; a path without a slash would be used whole.
    for (std::string_view file : BadgeFiles)
        if (auto asset = database.TryLoad<BreadcrumbAsset>(file))
            asset->setName(std::string(file.substr(file.rfind('/') + 1)));
}

void BreadcrumbData::Reflect(Engine::TypeBuilder<BreadcrumbData>& t) {
    t.Name("BreadcrumbData").Field("_breadcrumbPriority", &BreadcrumbData::_breadcrumbPriority);
}

} // namespace Vellgate::UI::Menu
