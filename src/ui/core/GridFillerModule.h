#pragma once
// Tops a scrolling grid up with filler cells so that the last row and the
// visible rows look full: whole columns of the viewport times the visible
// rows (a partly visible one counts) or the rows the real cells need,
// whichever is more. Filler cells are made from the template under the
// grid, kept for the module's life and only switched on and off; an active
// filler goes to the end of the grid's children. When no whole column
// fits, no filler shows. Needs its grid, scroll view and template.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class ScrollRect;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class HGridLayout;

class GridFillerModule : public Engine::Behaviour {
public:
    HGridLayout* _gridLayout = nullptr;
    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::SceneObject* _cellTemplate = nullptr;
    bool _adjustTemplateSizeToFitCell = true;

    GridFillerModule() = default;
    GridFillerModule(const GridFillerModule& other)
        : Engine::Behaviour(other), _gridLayout(other._gridLayout), _scrollRect(other._scrollRect),
          _cellTemplate(other._cellTemplate), _adjustTemplateSizeToFitCell(other._adjustTemplateSizeToFitCell) {}

    void Refresh();
    const std::vector<Engine::SceneObject*>& activeCells() const { return _activeCells; }

    static void Reflect(Engine::TypeBuilder<GridFillerModule>& t);

private:
    std::vector<Engine::SceneObject*> _activeCells;
};

} // namespace Vellgate::UI::Core
