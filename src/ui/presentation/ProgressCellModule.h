#pragma once
// A row of progress cells showing activeCount of maxCount lit, optionally
// with the cell after the last lit one highlighted (room levels within a
// star, claimed daily goals). The owner sets maxCount first: both counts
// start at -1, so an activeCount before that is refused.
//
// maxCount: cells from the value on are hidden and reset to unlit; with
// _adjustWidthOfCells each cell in use gets (row width - horizontal padding
// - spacing x count) / count. A value below 0 or above the number of cells
// logs "Invalid max cell count '{0}', using existing value '{1}'" and
// changes nothing. activeCount outside 0..maxCount logs "Invalid {0} '{1}',
// using existing value '{2}'" the same way. Errors go to the "ProgressCellModule"
// log; the previous state stays.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class HorizontalLayout;
}

namespace Vellgate::UI::Presentation {

class ProgressCellSingle;

class ProgressCellModule : public Engine::Behaviour {
public:
    std::vector<ProgressCellSingle*> _cells;
    Core::HorizontalLayout* _layout = nullptr;
    bool _adjustWidthOfCells = true;
    bool _highlightNextCell = false;
    Engine::Image* _availableEvolutionImage = nullptr;

    const std::vector<ProgressCellSingle*>& cells() const { return _cells; }
    int maxCount() const { return _maxCount; }
    void setMaxCount(int value);
    int activeCount() const { return _activeCount; }
    void setActiveCount(int value);

    void ShowEvolutionAsImageAsAvailable(int evolutionIndex);
    void ShowEvolutionAsHighLightAsAvailable(int evolutionIndex);
    void HideEvolutionAsAvailable();
    void ResizeCells();

    static void Reflect(Engine::TypeBuilder<ProgressCellModule>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    float CellWidth(int count) const;

    int _maxCount = -1;
    int _activeCount = -1;
};

} // namespace Vellgate::UI::Presentation
