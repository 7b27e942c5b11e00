/*
 * Shows and hides a speech bubble by scaling its transform between 0 and 1. Show and Hide both go
 * through ScaleTo, which raises _isAnimating and lets the tween's completion lower it again.
 * Cloning needs two corrections, one to that flag and one to the label pointer.
 */
#include "onboarding/CjOnboardingMapSpeechBubble.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "ui/presentation/OnboardingWidgets.h"

namespace Vellgate::Onboarding {

// Starts the bubble at scale zero, so the first Show grows it from nothing.
void CjOnboardingMapSpeechBubble::Init() { transform()->setLocalScale(Engine::Vector3(0.0f)); }

void CjOnboardingMapSpeechBubble::ScaleTo(float value, float duration, Engine::Ease ease) {
    _isAnimating = true;
    auto tween = UI::Presentation::ScaleWidget(transform(), value, duration, ease);
    // Without a tween no completion callback will come, so the flag is lowered here.
    if (!tween) {
        _isAnimating = false;
        return;
    }
    // The callback holds a handle, not a bare this, because the component may be destroyed before
    // the tween completes.
    Engine::Handle<CjOnboardingMapSpeechBubble> self = this;
    tween->OnComplete([self] {
        if (self) self->_isAnimating = false;
    });
}

void CjOnboardingMapSpeechBubble::Show(const std::string& text) {
    if (_text) _text->setText(text);
    ScaleTo(1.0f, _scaleInDuration, _scaleInEase);
}

void CjOnboardingMapSpeechBubble::Hide() { ScaleTo(0.0f, _scaleOutDuration, _scaleOutEase); }

std::unique_ptr<Engine::Component> CjOnboardingMapSpeechBubble::Clone() const {
    auto copy = std::unique_ptr<CjOnboardingMapSpeechBubble>(new CjOnboardingMapSpeechBubble(*this));
    // A scale in progress reports to the original only, so a copied true would not be cleared by
    // it.
    copy->_isAnimating = false;
    return copy;
}

void CjOnboardingMapSpeechBubble::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copied pointer still refers to the original's label until it is mapped.
    _text = map.Map(_text);
}

void CjOnboardingMapSpeechBubble::Reflect(Engine::TypeBuilder<CjOnboardingMapSpeechBubble>& t) {
    t.Name("CjOnboardingMapSpeechBubble")
        .Base<Engine::Behaviour>()
        .Field("_text", &CjOnboardingMapSpeechBubble::_text)
        .Field("_scaleInDuration", &CjOnboardingMapSpeechBubble::_scaleInDuration)
        .Field("_scaleInEase", &CjOnboardingMapSpeechBubble::_scaleInEase)
        .Field("_scaleOutDuration", &CjOnboardingMapSpeechBubble::_scaleOutDuration)
        .Field("_scaleOutEase", &CjOnboardingMapSpeechBubble::_scaleOutEase)
        .Method("Init", &CjOnboardingMapSpeechBubble::Init)
        .Method("Hide", &CjOnboardingMapSpeechBubble::Hide);
}

} // namespace Vellgate::Onboarding
