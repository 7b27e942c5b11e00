#pragma once
// The game's one priority list of badge kinds (the UI resources'
// _breadcrumbData): position 0 is the most important. Every kind a button
// lists must be in it.
//
// NameAssets gives every badge asset and template-parameters asset under
// the badge folders its file stem as name, before the list is used.

#include <string_view>
#include <vector>

namespace Engine {
class AssetDatabase;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class BreadcrumbAsset;

class BreadcrumbData {
public:
    std::vector<BreadcrumbAsset*> _breadcrumbPriority;

    const std::vector<BreadcrumbAsset*>& breadcrumbPriority() const { return _breadcrumbPriority; }
    // -1 when the asset is not in the list.
    int PositionOf(const BreadcrumbAsset* asset) const;

    static void NameAssets(Engine::AssetDatabase& database);

    static void Reflect(Engine::TypeBuilder<BreadcrumbData>& t);
};

} // namespace Vellgate::UI::Menu
