/*
 * Turns two counts into the state of a row of cells. The maximum decides which cells are shown and
 * how wide they are, and the active count then decides which of those are lit. Both setters check
 * the new value before they touch a cell and store it last, so a refused value leaves the row as
 * it was. An available evolution can be marked on top of this, by an image or a highlight, and
 * hiding the mark rebuilds the lit cells from the active count.
 */
#include "ui/presentation/ProgressCellModule.h"

#include "core/logging/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/presentation/ProgressCellSingle.h"

namespace Vellgate::UI::Presentation {

namespace {
const Vellgate::Core::Logging::Log& log() {
    static const std::shared_ptr<Vellgate::Core::Logging::Log> instance =
        Vellgate::Core::Logging::Log::Create("ProgressCellModule");
    return *instance;
}
} // namespace

// Returns 0 without a layout, without a rectangle on it or for a count below 1, which also keeps
// the division from a zero count. For a row 320 wide with 20 of padding, a spacing of 10 and 5
// cells it is (320 - 20 - 50) / 5 = 50.
float ProgressCellModule::CellWidth(int count) const {
    const auto* row = _layout ? Engine::RectTransform::Of(_layout->sceneObject()) : nullptr;
    if (!row || count < 1) return 0.0f;
    // One spacing per cell comes off, not one per gap: the designers' rows
    // are tuned to that.
    return (row->rect().width - static_cast<float>(_layout->padding().horizontal()) -
            _layout->spacing() * static_cast<float>(count)) /
           static_cast<float>(count);
}

void ProgressCellModule::setMaxCount(int value) {
    if (value == _maxCount) return;
    if (value < 0 || value > static_cast<int>(_cells.size())) {
        log().Error(Engine::Format("Invalid max cell count '{0}', using existing value '{1}'", value, _maxCount), this);
        return;
    }
    // A width of 0 means that the cells keep the width they have; the loop below resizes for
    // positive widths only.
    const float width = _adjustWidthOfCells && value >= 1 ? CellWidth(value) : 0.0f;
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
        ProgressCellSingle* cell = _cells[static_cast<std::size_t>(i)];
        if (!cell) continue;
        cell->sceneObject()->SetActive(i < value);
        if (i >= value) cell->SetActive(false);
        // Hidden cells get the new width too.
        if (width > 0.0f)
            if (auto* rect = Engine::RectTransform::Of(cell->sceneObject())) rect->SetSizeWithCurrentAnchors(0, width);
    }
    // Aligned last, when the cells have their new widths and it is settled which of them are
    // shown.
    if (_layout) _layout->Align();
    _maxCount = value;
}

void ProgressCellModule::setActiveCount(int value) {
    if (value == _activeCount) return;
    if (value < 0 || value > _maxCount) {
        log().Error(Engine::Format("Invalid {0} '{1}', using existing value '{2}'", "activeCount", value, _activeCount),
                    this);
        return;
    }
    for (int i = 0; i < _maxCount && i < static_cast<int>(_cells.size()); ++i) {
        ProgressCellSingle* cell = _cells[static_cast<std::size_t>(i)];
        if (!cell) continue;
        // With a value of 3 out of 5, cells 0 to 2 are lit, cell 3 is highlighted and cell 4 is
        // unlit. At 5 out of 5 the loop ends before it reaches a next cell, so none is
        // highlighted.
        if (_highlightNextCell && i == value) cell->SetHighlight(false);
        else cell->SetActive(i < value);
    }
    _activeCount = value;
}

void ProgressCellModule::ShowEvolutionAsImageAsAvailable(int evolutionIndex) {
    if (!_availableEvolutionImage) return;
    // The marker is hung under the cell, so an empty slot is refused here like an index out of
    // range.
    if (evolutionIndex < 0 || evolutionIndex >= static_cast<int>(_cells.size()) ||
        !_cells[static_cast<std::size_t>(evolutionIndex)]) {
        log().Error(Engine::Format("Invalid index {0}", evolutionIndex), this);
        return;
    }
    Engine::SceneObject* marker = _availableEvolutionImage->sceneObject();
    marker->SetActive(true);
    // There is one marker for the whole row, so showing it on another cell takes it away from the
    // one before.
    marker->transform()->SetParent(_cells[static_cast<std::size_t>(evolutionIndex)]->transform(), false);
    if (auto* rect = Engine::RectTransform::Of(marker)) rect->setAnchoredPosition(Engine::Vector2(0.0f));
}

void ProgressCellModule::ShowEvolutionAsHighLightAsAvailable(int evolutionIndex) {
    if (evolutionIndex < 0 || evolutionIndex >= static_cast<int>(_cells.size())) {
        log().Error(Engine::Format("Invalid index {0}", evolutionIndex), this);
        return;
    }
    if (ProgressCellSingle* cell = _cells[static_cast<std::size_t>(evolutionIndex)]) cell->SetHighlight(true);
}

void ProgressCellModule::HideEvolutionAsAvailable() {
    if (_availableEvolutionImage) _availableEvolutionImage->sceneObject()->SetActive(false);
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
        ProgressCellSingle* cell = _cells[static_cast<std::size_t>(i)];
        if (!cell) continue;
        // The highlight goes first, then the cell gets back the lit or unlit state that the active
        // count gives it. While that count is still -1, no cell is lit.
        cell->DisableHighlight();
        cell->SetActive(i < _activeCount);
    }
}

void ProgressCellModule::ResizeCells() {
    // Shares the row among all the cells, shown or not, whereas setMaxCount divides it by the
    // cells in use.
    const float width = CellWidth(static_cast<int>(_cells.size()));
    for (ProgressCellSingle* cell : _cells)
        if (cell)
            if (auto* rect = Engine::RectTransform::Of(cell->sceneObject())) rect->SetSizeWithCurrentAnchors(0, width);
    if (_layout) _layout->Align();
}

std::unique_ptr<Engine::Component> ProgressCellModule::Clone() const {
    return std::unique_ptr<Engine::Component>(new ProgressCellModule(*this));
}

void ProgressCellModule::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The loop variable is a reference to the pointer, so the mapped cell is written back into the
    // copy's own list.
    for (ProgressCellSingle*& cell : _cells)
        cell = map.Map(cell);
    _layout = map.Map(_layout);
    _availableEvolutionImage = map.Map(_availableEvolutionImage);
}

void ProgressCellModule::Reflect(Engine::TypeBuilder<ProgressCellModule>& t) {
    t.Name("ProgressCellModule")
        .Base<Engine::Behaviour>()
        .Field("_cells", &ProgressCellModule::_cells)
        .Field("_layout", &ProgressCellModule::_layout)
        .Field("_adjustWidthOfCells", &ProgressCellModule::_adjustWidthOfCells)
        .Field("_highlightNextCell", &ProgressCellModule::_highlightNextCell)
        .Field("_availableEvolutionImage", &ProgressCellModule::_availableEvolutionImage)
        .Field("_maxCount", &ProgressCellModule::_maxCount)
        .Field("_activeCount", &ProgressCellModule::_activeCount);
}

} // namespace Vellgate::UI::Presentation
