/*
 * Works out how many cells fill the viewport and the last row, creates missing fillers, then
 * switches each filler on or off by its index. HGridLayout calls Refresh before it collects its
 * children, so the fillers take part in that same layout pass.
 */
#include "ui/core/GridFillerModule.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/core/HGridLayout.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Core {

void GridFillerModule::Refresh() {
    if (!_gridLayout || !_scrollRect || !_cellTemplate) return;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    const Engine::RectTransform* viewport = _scrollRect->viewport();
    if (!viewport) return;
    const Engine::Rect v = viewport->rect();
    const Engine::Vector2 cell = _gridLayout->cellSize();
    const Engine::Vector2 spacing = _gridLayout->spacing();
    const LayoutPadding& padding = _gridLayout->padding();
    // Width 320 with a step of 100 gives 3 whole columns; height 250 with the same step gives 3
    // rows, the last partly visible.
    const int columns = static_cast<int>(
        std::floor((v.width - static_cast<float>(padding.left + padding.right)) / (cell.x + spacing.x)));
    const int rows = static_cast<int>(
        std::ceil((v.height - static_cast<float>(padding.top + padding.bottom)) / (cell.y + spacing.y)));

    Engine::Transform* grid = _gridLayout->transform();
    int active = 0;
    for (int i = 0; i < grid->childCount(); ++i)
        if (grid->GetChild(i)->sceneObject()->activeSelf()) ++active;
    int fillers = 0;
    for (Engine::SceneObject* c : _activeCells)
        if (c->activeSelf()) ++fillers;
    // Active fillers are children of the grid too, so they are taken off to leave the real cells.
    // This has to happen before new fillers are created.
    const int real = active - fillers;

    int total = 0;
    if (columns > 0) {
        // The division rounds up: 7 real cells in 3 columns need 3 rows, so total is 9 and two
        // fillers show, even if only 2 rows are visible.
        const int neededRows = std::max(rows, (real + columns - 1) / columns);
        total = columns * neededRows;
    }
    const int count = static_cast<int>(_activeCells.size());
    if (real + count < total) {
        for (int i = 0; i < total - real - count; ++i) {
            Engine::SceneObject* filler = scenes->Instantiate(*_cellTemplate, grid);
            if (_adjustTemplateSizeToFitCell)
                if (auto* rt = Engine::RectTransform::Of(filler)) {
                    rt->SetSizeWithCurrentAnchors(0, cell.x);
                    rt->SetSizeWithCurrentAnchors(1, cell.y);
                }
            _activeCells.push_back(filler);
        }
    }
    for (int i = static_cast<int>(_activeCells.size()) - 1; i >= 0; --i) {
        Engine::SceneObject* filler = _activeCells[static_cast<std::size_t>(i)];
        // The first total - real fillers stay on. When total is 0 or the real cells already fill
        // it, they are all switched off.
        const bool on = real + i < total;
        filler->SetActive(on);
        if (on) filler->transform()->SetAsLastSibling();
    }
}

void GridFillerModule::Reflect(Engine::TypeBuilder<GridFillerModule>& t) {
    t.Name("GridFillerModule")
        .Base<Engine::Behaviour>()
        .Field("_gridLayout", &GridFillerModule::_gridLayout)
        .Field("_scrollRect", &GridFillerModule::_scrollRect)
        .Field("_cellTemplate", &GridFillerModule::_cellTemplate)
        .Field("_adjustTemplateSizeToFitCell", &GridFillerModule::_adjustTemplateSizeToFitCell);
}

} // namespace Vellgate::UI::Core
