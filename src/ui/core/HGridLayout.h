#pragma once
// A grid of equal cells filled row by row from the top left, inside the
// padding: each child is sized to the cell and placed at its cell's centre.
// A set filler module is refreshed first, so the filler cells are placed
// with the real ones.

#include "engine/base/Math.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LayoutPadding.h"

namespace Vellgate::UI::Core {

class GridFillerModule;

class HGridLayout : public BaseLayout {
public:
    Engine::Vector2 _cellSize{100.0f, 100.0f};
    Engine::Vector2 _spacing{0.0f, 0.0f};
    LayoutPadding _padding;
    GridFillerModule* _gridFiller = nullptr;

    HGridLayout() = default;
    HGridLayout(const HGridLayout& other) = default;

    Engine::Vector2 cellSize() const { return _cellSize; }
    void setCellSize(Engine::Vector2 value) { SetProperty(_cellSize, value); }
    Engine::Vector2 spacing() const { return _spacing; }
    void setSpacing(Engine::Vector2 value) { SetProperty(_spacing, value); }
    const LayoutPadding& padding() const { return _padding; }
    void setPadding(LayoutPadding value) { SetProperty(_padding, value); }

    static void Reflect(Engine::TypeBuilder<HGridLayout>& t);

protected:
    void Align_Internal() override;
};

} // namespace Vellgate::UI::Core
