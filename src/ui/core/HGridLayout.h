#pragma once
// A grid of equal cells. Consecutive children fill a line along the start
// axis from the start corner; the block of cells sits inside the padding
// by the child alignment. Children are positioned only (anchored at the
// upper-left corner, their pivot on the same point of their cell), never
// resized, so a child of the cell's size fills its cell exactly.
//
// Flexible grids take as many cells per line as fit the rectangle (at
// least one); a fixed column or row count takes _constraintCount (never
// less than 1) and as many lines as the children need. With
// _setSizeToContent the rectangle's width (_setSizeToContentX) and height
// (_setSizeToContentY) follow the content plus the padding; an empty grid
// measures minus the spacing plus the padding on its main axis and places
// nothing. A set filler module is refreshed first, so the filler cells are
// placed with the real ones.
//
// The property setters place again when the value changed; setting padding
// always does. Nothing here throws.

#include "engine/base/Math.h"
#include "engine/text/TextAnchor.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LayoutPadding.h"

#include <cstdint>

namespace Vellgate::UI::Core {

class GridFillerModule;

class HGridLayout : public BaseLayout {
public:
    enum class Corner : std::int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : std::int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : std::int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    bool _setSizeToContentX = true;
    bool _setSizeToContentY = true;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Engine::Vector2 _cellSize{100.0f, 100.0f};
    Engine::Vector2 _spacing{0.0f, 0.0f};
    LayoutPadding _padding;
    Engine::TextAnchor _childAlignment = Engine::TextAnchor::UpperLeft;
    Constraint _constraint = Constraint::Flexible;
    std::int32_t _constraintCount = 2;
    GridFillerModule* _gridFiller = nullptr;

    HGridLayout() = default;
    HGridLayout(const HGridLayout& other) = default;

    Corner startCorner() const { return _startCorner; }
    void setStartCorner(Corner value) { SetProperty(_startCorner, value); }
    Axis startAxis() const { return _startAxis; }
    void setStartAxis(Axis value) { SetProperty(_startAxis, value); }
    Engine::Vector2 cellSize() const { return _cellSize; }
    void setCellSize(Engine::Vector2 value) { SetProperty(_cellSize, value); }
    Engine::Vector2 spacing() const { return _spacing; }
    void setSpacing(Engine::Vector2 value) { SetProperty(_spacing, value); }
    const LayoutPadding& padding() const { return _padding; }
    void setPadding(const LayoutPadding& value) {
        _padding = value;
        Align_Internal();
    }
    Engine::TextAnchor childAlignment() const { return _childAlignment; }
    void setChildAlignment(Engine::TextAnchor value) { SetProperty(_childAlignment, value); }
    Constraint constraint() const { return _constraint; }
    void setConstraint(Constraint value) { SetProperty(_constraint, value); }
    std::int32_t constraintCount() const { return _constraintCount; }
    void setConstraintCount(std::int32_t value);
    bool ShowConstraint() const { return _constraint != Constraint::Flexible; }

    static void Reflect(Engine::TypeBuilder<HGridLayout>& t);

protected:
    void Align_Internal() override;

private:
    struct Calculation {
        Engine::Vector2 required{0.0f, 0.0f};
        int cellsPerMainAxis = 1;
        int actualCellCountX = 0;
        int actualCellCountY = 0;
        Engine::Vector2 startOffset{0.0f, 0.0f};
    };
    Calculation Calculate(int n, Engine::Vector2 size) const;
};

} // namespace Vellgate::UI::Core
