/*
 * Switches a cell between three looks by toggling scene objects, each of which may be absent.
 * SetActive picks the lit or unlit object and then turns the highlight off, while SetHighlight
 * turns both of those off before showing the highlight, so the latest call decides the look.
 */
#include "ui/presentation/ProgressCellSingle.h"

#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/ITimeResettable.h"

namespace Vellgate::UI::Presentation {

void ProgressCellSingle::SetActive(bool active) {
    if (_active) _active->SetActive(active);
    if (_background) _background->SetActive(!active);
    DisableHighlight();
}

void ProgressCellSingle::SetHighlight(bool animated) {
    if (_active) _active->SetActive(false);
    if (_background) _background->SetActive(false);
    if (!_highlight) {
        Engine::Console::LogError(NoHighlightMessage);
        return;
    }
    _highlight->SetActive(true);
    if (_highlightAnimator) {
        // The reset comes before the enabling, and it also happens when animated is false: the
        // animator is then reset and left disabled. One without ITimeResettable is only switched
        // on or off.
        if (auto* resettable = dynamic_cast<Core::ITimeResettable*>(_highlightAnimator)) resettable->ResetTime();
        _highlightAnimator->setEnabled(animated);
    }
}

void ProgressCellSingle::DisableHighlight() {
    if (_highlight) _highlight->SetActive(false);
}

std::unique_ptr<Engine::Component> ProgressCellSingle::Clone() const {
    return std::unique_ptr<Engine::Component>(new ProgressCellSingle(*this));
}

// Copying leaves the clone's pointers on the original's objects, so each one has to be passed
// through the map here; a new pointer field needs its own line.
void ProgressCellSingle::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _background = map.Map(_background);
    _active = map.Map(_active);
    _highlight = map.Map(_highlight);
    _highlightAnimator = map.Map(_highlightAnimator);
}

void ProgressCellSingle::Reflect(Engine::TypeBuilder<ProgressCellSingle>& t) {
    t.Name("ProgressCellSingle")
        .Base<Engine::Behaviour>()
        .Field("_background", &ProgressCellSingle::_background)
        .Field("_active", &ProgressCellSingle::_active)
        .Field("_highlight", &ProgressCellSingle::_highlight)
        .Field("_highlightAnimator", &ProgressCellSingle::_highlightAnimator);
}

} // namespace Vellgate::UI::Presentation
