/*
 * Picks the badge to show by filtering a button's list into a cache of positions and assets, then
 * taking the smallest position. Missing visuals are logged when the system is created, missing
 * priorities during the choice.
 */
#include "ui/menu/BreadcrumbSystem.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/IUISystem.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/BreadcrumbData.h"

namespace Vellgate::UI::Menu {

BreadcrumbSystem::BreadcrumbSystem(std::shared_ptr<BreadcrumbData> data, std::shared_ptr<Core::IUISystem> uiSystem)
    : _data(std::move(data)), _uiSystem(std::move(uiSystem)),
      _log(Vellgate::Core::Logging::Log::Create("BreadcrumbSystem")) {
    if (!_data) return;
    for (BreadcrumbAsset* asset : _data->breadcrumbPriority())
        if (asset && !asset->templateParameters())
            _log->Error("Breadcrumb '" + asset->name() + "' is missing a 'templateParameters' reference!");
}

BreadcrumbSystem::~BreadcrumbSystem() {
    if (_log) _log->Dispose();
}

BreadcrumbAsset* BreadcrumbSystem::GetFirstEnabled(const std::vector<BreadcrumbAsset*>* breadcrumbAssets,
                                                   const Breadcrumb& breadcrumb) {
    if (!breadcrumbAssets) return nullptr;
    // Clearing keeps the capacity, which is what makes the buffer reusable between calls.
    _sortingCache.clear();
    const Core::View* popup = _uiSystem ? _uiSystem->currentPopup() : nullptr;
    for (BreadcrumbAsset* asset : *breadcrumbAssets) {
        if (!asset || asset->SuppressedByPopup(breadcrumb, popup)) continue;
        const int position = _data ? _data->PositionOf(asset) : -1;
        // Tested before the enabled state, so a kind without a priority is reported even while it
        // is off. Without priority data this applies to every kind that is not suppressed.
        if (position < 0) {
            _log->Error("Breadcrumb '" + asset->name() + "' was not in priority list, ignoring entry!");
            continue;
        }
        if (!asset->enabled()) continue;
        bool present = false;
        for (const auto& entry : _sortingCache)
            present = present || entry.first == position;
        if (!present) _sortingCache.emplace_back(position, asset);
    }
    // Until a first entry is taken, best has no meaning. Positions 7, 2 and 5 give 7, then 2, and
    // 5 is passed over.
    BreadcrumbAsset* first = nullptr;
    int best = 0;
    for (const auto& [position, asset] : _sortingCache) {
        if (!first || position < best) {
            first = asset;
            best = position;
        }
    }
    return first;
}

void BreadcrumbSystem::Reflect(Engine::TypeBuilder<BreadcrumbSystem>& t) {
    t.Name("BreadcrumbSystem").Implements<IBreadcrumbSystem>();
}

} // namespace Vellgate::UI::Menu
