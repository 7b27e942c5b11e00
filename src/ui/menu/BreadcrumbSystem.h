#pragma once
// The badge choice for every button (IBreadcrumbSystem), over the game's
// priority list and the UI system's current popup. Each kind of the list
// that is neither suppressed by the current popup (its rule is then not
// evaluated) nor missing from the priority list has its enabled state
// evaluated; the enabled one with the smallest position wins, a kind
// listed twice counting once. The choice reuses one cache and allocates
// nothing once it has grown to the longest list.
//
// Logs (tag "BreadcrumbSystem"): "Breadcrumb '<name>' was not in priority
// list, ignoring entry!" at every evaluation of a kind outside the list;
// "Breadcrumb '<name>' is missing a 'templateParameters' reference!" once
// at creation for each kind of the list without visuals.

#include "ui/menu/IBreadcrumbSystem.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Menu {

class BreadcrumbData;

class BreadcrumbSystem : public IBreadcrumbSystem {
public:
    BreadcrumbSystem(std::shared_ptr<BreadcrumbData> data, std::shared_ptr<Core::IUISystem> uiSystem);
    ~BreadcrumbSystem() override;

    BreadcrumbAsset* GetFirstEnabled(const std::vector<BreadcrumbAsset*>* breadcrumbAssets,
                                     const Breadcrumb& breadcrumb) override;

    static void Reflect(Engine::TypeBuilder<BreadcrumbSystem>& t);

private:
    std::shared_ptr<BreadcrumbData> _data;
    std::shared_ptr<Core::IUISystem> _uiSystem;
    // (priority position, kind) of the enabled kinds of the current call.
    std::vector<std::pair<int, BreadcrumbAsset*>> _sortingCache;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
};

} // namespace Vellgate::UI::Menu
