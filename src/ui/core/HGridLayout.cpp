#include "ui/core/HGridLayout.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/GridFillerModule.h"
#include "ui/core/UICalculations.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Core {

void HGridLayout::Align_Internal() {
    if (_gridFiller) _gridFiller->Refresh();
    Engine::RectTransform& own = rect();
    UICalculations::FilterChildren(own, _children, _reverse, false);
    const float inner = own.rect().width - static_cast<float>(_padding.horizontal());
    const int columns = std::max(1, static_cast<int>(std::floor((inner + _spacing.x) / (_cellSize.x + _spacing.x))));
    const int rows = (static_cast<int>(_children.size()) + columns - 1) / columns;
    _calculatedWidth = static_cast<float>(_padding.horizontal()) + static_cast<float>(columns) * _cellSize.x +
                       static_cast<float>(std::max(0, columns - 1)) * _spacing.x;
    _calculatedHeight = static_cast<float>(_padding.vertical()) + static_cast<float>(rows) * _cellSize.y +
                        static_cast<float>(std::max(0, rows - 1)) * _spacing.y;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Engine::RectTransform& child = *_children[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        child.setAnchorMin({0.0f, 1.0f});
        child.setAnchorMax({0.0f, 1.0f});
        child.SetSizeWithCurrentAnchors(0, _cellSize.x);
        child.SetSizeWithCurrentAnchors(1, _cellSize.y);
        const float x = static_cast<float>(_padding.left) + static_cast<float>(column) * (_cellSize.x + _spacing.x) +
                        _cellSize.x * child.pivot().x;
        const float y = -(static_cast<float>(_padding.top) + static_cast<float>(row) * (_cellSize.y + _spacing.y) +
                          _cellSize.y * (1.0f - child.pivot().y));
        SetAnchoredPosition(child, {x, y});
    }
}

void HGridLayout::Reflect(Engine::TypeBuilder<HGridLayout>& t) {
    t.Name("HGridLayout")
        .Base<BaseLayout>()
        .Field("_cellSize", &HGridLayout::_cellSize)
        .Field("_spacing", &HGridLayout::_spacing)
        .Field("_padding", &HGridLayout::_padding)
        .Field("_gridFiller", &HGridLayout::_gridFiller);
}

} // namespace Vellgate::UI::Core
