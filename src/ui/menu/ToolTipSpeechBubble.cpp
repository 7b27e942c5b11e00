/*
 * Opens and closes a one-text tooltip and keeps its layout and arrow in step. Show and Hide update
 * the open state first, then drive the optional animator and text provider, and raise their event
 * after that. The animator's running fade is the gate that makes both ignore calls; without an
 * animator nothing is ignored and the object's active state does the showing.
 */
#include "ui/menu/ToolTipSpeechBubble.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BaseLayout.h"
#include "ui/menu/SpeechBubbleArrowReference.h"
#include "ui/menu/ToolTipSpeechBubbleAnimator.h"
#include "ui/menu/ToolTipText.h"

namespace Vellgate::UI::Menu {

bool ToolTipSpeechBubble::Animating() const { return _animator && _animator->isAnimating(); }

void ToolTipSpeechBubble::DoInit() {
    // Set before the provider is called, so a Show reached from inside its DoInit does not
    // initialise again.
    _initialized = true;
    if (_textProvider) _textProvider->DoInit(this);
}

void ToolTipSpeechBubble::Show() {
    if (!_animator && !sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    if (!_initialized) DoInit();
    if (Animating()) return;
    _tooltipActive = true;
    _activeTouchCount = TouchCount(Engine::Input::snapshot());
    if (_animator) _animator->AnimateShowToolTip();
    if (_textProvider) _textProvider->setEnabled(true);
    _onShowing.Publish();
}

void ToolTipSpeechBubble::Hide(bool instant) {
    if (Animating() && !instant) return;
    _tooltipActive = false;
    if (_animator) _animator->AnimateHideToolTip(instant);
    if (_textProvider) _textProvider->setEnabled(false);
    _onHiding.Publish();
    // Last, so that the onHiding subscribers run before the object is switched off.
    if (!_animator) SwitchObjectOff();
}

void ToolTipSpeechBubble::SetText(const std::string& text) {
    if (_label) _label->setText(text);
    if (!_tooltipLayout) return;
    // At scale 0 the layout is aligned with the bubble briefly at scale 1. The old scale is put
    // back in the same call, so a closed bubble goes 0, 1, 0.
    if (_tooltipLayout->transform()->lossyScale().x == 0.0f) {
        Engine::Vector3 scale = transform()->localScale();
        transform()->setLocalScale(Engine::Vector3(1.0f));
        _tooltipLayout->Align();
        transform()->setLocalScale(scale);
    } else {
        _tooltipLayout->Align();
    }
}

// Sets x rather than adding to it, so repeated calls do not accumulate. With xOffset 40 the bubble
// sits at 40 and its arrow at -40, which leaves the arrow at 0 in the parent when the bubble is at
// scale 1.
void ToolTipSpeechBubble::OffsetLocalPosition(float xOffset) {
    Engine::Vector3 position = transform()->localPosition();
    position.x = xOffset;
    transform()->setLocalPosition(position);
    if (_arrow && _arrow->arrowRect()) {
        Engine::Vector3 arrow = _arrow->arrowRect()->localPosition();
        arrow.x = -xOffset;
        _arrow->arrowRect()->setLocalPosition(arrow);
    }
}

void ToolTipSpeechBubble::OnCloned(const Engine::CloneMap& map) {
    ToolTipSpeechBubbleBase::OnCloned(map);
    _label = map.Map(_label);
    _tooltipLayout = map.Map(_tooltipLayout);
    _animator = map.Map(_animator);
    _textProvider = map.Map(_textProvider);
    _arrow = map.Map(_arrow);
}

void ToolTipSpeechBubble::Reflect(Engine::TypeBuilder<ToolTipSpeechBubble>& t) {
    t.Name("ToolTipSpeechBubble")
        .Base<ToolTipSpeechBubbleBase>()
        .Field("_label", &ToolTipSpeechBubble::_label)
        .Field("_tooltipLayout", &ToolTipSpeechBubble::_tooltipLayout)
        .Field("_animator", &ToolTipSpeechBubble::_animator)
        .Field("_textProvider", &ToolTipSpeechBubble::_textProvider)
        .Field("_arrow", &ToolTipSpeechBubble::_arrow);
}

} // namespace Vellgate::UI::Menu
