/*
 * Shows and hides a bubble in one of two ways, and fills it with rows. With an animator, opening
 * and closing are animations and the object's active state is left alone; without one, the active
 * state itself is the open state. SetRows works independently of whether the bubble is open.
 */
#include "ui/menu/ToolTipSpeechBubbleList.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/menu/ToolTipSpeechBubbleAnimator.h"

#include <utility>

namespace Vellgate::UI::Menu {

void ToolTipSpeechBubbleList::Show() {
    if (!_animator && !sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    // Returning before the flag and the touch count change keeps both matching the animation
    // already running.
    if (_animator && _animator->isAnimating()) return;
    _tooltipActive = true;
    _activeTouchCount = TouchCount(Engine::Input::snapshot());
    if (_animator) _animator->AnimateShowToolTip();
}

void ToolTipSpeechBubbleList::Hide(bool instant) {
    // An instant hide passes through a running animation, so the hides from Awake and OnDisable
    // always take effect.
    if (_animator && _animator->isAnimating() && !instant) return;
    _tooltipActive = false;
    if (_animator) _animator->AnimateHideToolTip(instant);
    else SwitchObjectOff();
}

void ToolTipSpeechBubbleList::SetRows(std::vector<Row> rows) {
    _rows = std::move(rows);
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // The old copies go before the template check, so a call that cannot build new ones still
    // leaves no stale pointers in _rowObjects.
    for (Engine::SceneObject* old : _rowObjects)
        if (scenes && old) scenes->Destroy(old);
    _rowObjects.clear();
    if (!scenes || !_rowTemplate || !_rowContainer) return;
    for (const Row& row : _rows) {
        Engine::SceneObject* instance = scenes->Instantiate(*_rowTemplate, _rowContainer->transform());
        instance->SetActive(true);
        if (auto* image = instance->GetComponentInChildren<Engine::Image>(true)) image->setSprite(row.icon);
        if (auto* label = instance->GetComponentInChildren<Engine::Label>(true)) label->setText(row.text);
        _rowObjects.push_back(instance);
    }
}

// Only the designer links need mapping; the copy constructor leaves the rows and their objects
// empty.
void ToolTipSpeechBubbleList::OnCloned(const Engine::CloneMap& map) {
    ToolTipSpeechBubbleBase::OnCloned(map);
    _animator = map.Map(_animator);
    _rowTemplate = map.Map(_rowTemplate);
    _rowContainer = map.Map(_rowContainer);
}

void ToolTipSpeechBubbleList::Reflect(Engine::TypeBuilder<ToolTipSpeechBubbleList>& t) {
    t.Name("ToolTipSpeechBubbleList")
        .Base<ToolTipSpeechBubbleBase>()
        .Field("_animator", &ToolTipSpeechBubbleList::_animator)
        .Field("_rowTemplate", &ToolTipSpeechBubbleList::_rowTemplate)
        .Field("_rowContainer", &ToolTipSpeechBubbleList::_rowContainer);
}

} // namespace Vellgate::UI::Menu
