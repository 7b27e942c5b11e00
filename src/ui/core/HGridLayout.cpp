/*
 * Places children in a grid of equal cells. Align_Internal lets the filler module top up the
 * children, collects them, gets counts, needed size and start offset from Calculate, may fit its
 * own rectangle to the content, and then positions each child by its index. Calculate changes no
 * state, so it can run once for the present size and again for the content size. Children are
 * moved here but not resized, so the positions suit a child as large as a cell.
 */
#include "ui/core/HGridLayout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/GridFillerModule.h"
#include "ui/core/UICalculations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vellgate::UI::Core {

namespace {

int CeilDiv(int n, int d) { return (n + d - 1) / d; }

int FlexibleCount(float size, float padding, float cell, float spacing) {
    // A step of 0 or less would divide by zero or give a negative count; the largest count stands
    // for no limit.
    if (cell + spacing <= 0.0f) return std::numeric_limits<std::int32_t>::max();
    // n cells have only n - 1 gaps, so one spacing is added to the size: 290 with cells of 90 and
    // gaps of 10 gives 300 / 100 = 3. The 0.001 keeps rounding from losing a cell that fits
    // exactly.
    return std::max(1, static_cast<int>(std::floor((size - padding + spacing + 0.001f) / (cell + spacing))));
}

} // namespace

void HGridLayout::setConstraintCount(std::int32_t value) { SetProperty(_constraintCount, std::max(1, value)); }

HGridLayout::Calculation HGridLayout::Calculate(int n, Engine::Vector2 size) const {
    const float padX = static_cast<float>(_padding.left + _padding.right);
    const float padY = static_cast<float>(_padding.top + _padding.bottom);
    // Repeats the setter's lower limit on the raw field, so the divisions below don't depend on
    // the setter having been used.
    const int count = std::max(1, _constraintCount);
    int cellCountX = 1;
    int cellCountY = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        cellCountX = count;
        cellCountY = n > count ? CeilDiv(n, count) : 1;
        break;
    case Constraint::FixedRowCount:
        cellCountY = count;
        cellCountX = n > count ? CeilDiv(n, count) : 1;
        break;
    case Constraint::Flexible:
        cellCountX = FlexibleCount(size.x, padX, _cellSize.x, _spacing.x);
        cellCountY = FlexibleCount(size.y, padY, _cellSize.y, _spacing.y);
        break;
    }
    Calculation c;
    const auto lines = [n](int perLine) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(perLine))));
    };
    if (_startAxis == Axis::Horizontal) {
        c.cellsPerMainAxis = cellCountX;
        // std::clamp needs its upper bound to be no less than the lower, hence the separate case
        // for n 0. Limiting to n makes the alignment centre the cells in use: 2 children in 5
        // columns count as 2.
        c.actualCellCountX = n == 0 ? 0 : std::clamp(cellCountX, 1, n);
        c.actualCellCountY = lines(c.cellsPerMainAxis);
    } else {
        c.cellsPerMainAxis = cellCountY;
        c.actualCellCountY = n == 0 ? 0 : std::clamp(cellCountY, 1, n);
        c.actualCellCountX = lines(c.cellsPerMainAxis);
    }
    c.required.x =
        static_cast<float>(c.actualCellCountX - 1) * _spacing.x + static_cast<float>(c.actualCellCountX) * _cellSize.x;
    c.required.y =
        static_cast<float>(c.actualCellCountY - 1) * _spacing.y + static_cast<float>(c.actualCellCountY) * _cellSize.y;
    const int alignment = static_cast<int>(_childAlignment);
    // Reads the alignment as a 3 by 3 table, row by row: value 5 gives ax 1 and ay 0.5. The
    // factors share out the free space, so 400 wide with 290 needed at ax 0.5 starts 55 after the
    // left padding.
    const float ax = static_cast<float>(alignment % 3) * 0.5f;
    const float ay = static_cast<float>(alignment / 3) * 0.5f;
    c.startOffset.x = static_cast<float>(_padding.left) + (size.x - (padX + c.required.x)) * ax;
    c.startOffset.y = static_cast<float>(_padding.top) + (size.y - (padY + c.required.y)) * ay;
    return c;
}

void HGridLayout::Align_Internal() {
    // Comes first because it can add, switch and reorder children, which FilterChildren then has
    // to see.
    if (_gridFiller) _gridFiller->Refresh();
    Engine::RectTransform& own = rect();
    UICalculations::FilterChildren(own, _children, _reverse, false);
    const int n = static_cast<int>(_children.size());
    Calculation c = Calculate(n, own.rect().size());
    _calculatedWidth = c.required.x;
    _calculatedHeight = c.required.y;
    if (_setSizeToContent) {
        const Engine::Vector2 content =
            c.required + Engine::Vector2(static_cast<float>(_padding.left + _padding.right),
                                         static_cast<float>(_padding.top + _padding.bottom));
        _calculatedWidth = content.x;
        _calculatedHeight = content.y;
        // A flexible count depends on the size, so the cells are counted again for the size the
        // rectangle is about to take. Only an axis that is really resized takes over its new count
        // and offset.
        const Calculation second = Calculate(n, content);
        c.cellsPerMainAxis = second.cellsPerMainAxis;
        if (_setSizeToContentX) {
            own.SetSizeWithCurrentAnchors(0, content.x);
            c.actualCellCountX = second.actualCellCountX;
            c.startOffset.x = second.startOffset.x;
        }
        if (_setSizeToContentY) {
            own.SetSizeWithCurrentAnchors(1, content.y);
            c.actualCellCountY = second.actualCellCountY;
            c.startOffset.y = second.startOffset.y;
        }
    }
    // Sits after the sizing, so an empty grid still updates its calculated size.
    if (n < 1) return;
    const bool right = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool lower = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = 0;
        int y = 0;
        if (_startAxis == Axis::Horizontal) {
            // cellsPerMainAxis is at least 1 in each constraint mode, so neither the division nor
            // the remainder can fail.
            x = i % c.cellsPerMainAxis;
            y = i / c.cellsPerMainAxis;
        } else {
            x = i / c.cellsPerMainAxis;
            y = i % c.cellsPerMainAxis;
        }
        // Mirrors within the columns in use: of 5 children in 3 columns, the fourth has x 0 and
        // moves to 2, so a short last row hugs the right edge.
        if (right) x = c.actualCellCountX - 1 - x;
        if (lower) y = c.actualCellCountY - 1 - y;
        Engine::RectTransform& child = *_children[static_cast<std::size_t>(i)];
        // Both anchors go to the parent's top left corner, so the offsets are measured from there
        // and y grows downward as a negative value.
        child.setAnchorMin({0.0f, 1.0f});
        child.setAnchorMax({0.0f, 1.0f});
        const float px = c.startOffset.x + (_cellSize.x + _spacing.x) * static_cast<float>(x);
        const float py = c.startOffset.y + (_cellSize.y + _spacing.y) * static_cast<float>(y);
        SetAnchoredPosition(child, {px + _cellSize.x * child.pivot().x, child.anchoredPosition().y});
        // The pivot term puts the cell's top edge at py: with py 100, a cell height of 90 and a
        // pivot of 0.5, y becomes -145.
        SetAnchoredPosition(child, {child.anchoredPosition().x, -py - _cellSize.y * (1.0f - child.pivot().y)});
    }
}

void HGridLayout::Reflect(Engine::TypeBuilder<HGridLayout>& t) {
    t.Name("HGridLayout")
        .Base<BaseLayout>()
        .Field("_setSizeToContentX", &HGridLayout::_setSizeToContentX)
        .Field("_setSizeToContentY", &HGridLayout::_setSizeToContentY)
        .Field("_startCorner", &HGridLayout::_startCorner)
        .Field("_startAxis", &HGridLayout::_startAxis)
        .Field("_cellSize", &HGridLayout::_cellSize)
        .Field("_spacing", &HGridLayout::_spacing)
        .Field("_padding", &HGridLayout::_padding)
        .Field("_childAlignment", &HGridLayout::_childAlignment)
        .Field("_constraint", &HGridLayout::_constraint)
        .Field("_constraintCount", &HGridLayout::_constraintCount)
        .Field("_gridFiller", &HGridLayout::_gridFiller);
}

} // namespace Vellgate::UI::Core
