/*
 * Extends the plain reward bar so that one SetValue call moves the slider, the fill image and the
 * arrow together. The arrow's height comes from the bar's length at that moment, so the bar has to
 * have its size before a value is set, and the value has to be set again after a resize. The
 * overlay fade runs as a tween holding a raw pointer to the overlay, which is why destruction
 * kills it.
 */
#include "liveops/progressionviews/PlayersJourneyPopupRewardSlider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/AnimatedArrow.h"
#include "ui/core/ColorAsset.h"

#include <algorithm>

namespace Vellgate::LiveOps::ProgressionViews {

PlayersJourneyPopupRewardSlider::PlayersJourneyPopupRewardSlider(const PlayersJourneyPopupRewardSlider& other)
    : PlayersJourneyRewardSlider(other), _fill(other._fill), _fillOverlay(other._fillOverlay),
      _fillOverlayFadeInColor(other._fillOverlayFadeInColor), _animatedArrow(other._animatedArrow),
      _arrowYOffset(other._arrowYOffset), _arrowMinimumY(other._arrowMinimumY) {}

// With the default offset of -2 and minimum of 4, a value of 0.5 on a bar 200 high gives -2 + 100
// = 98, while a value of 0 gives -2 and is lifted to 4.
float PlayersJourneyPopupRewardSlider::ArrowY(float value, float barHeight, float offset, float minimum) {
    return std::max(offset + value * barHeight, minimum);
}

void PlayersJourneyPopupRewardSlider::SetValue(float value) {
    PlayersJourneyRewardSlider::SetValue(value);
    if (_fill) _fill->setFillAmount(value);
    // Stored before the arrow check, so arrowY() also answers for a bar that has no arrow.
    _arrowY = ArrowY(value, barLength(), _arrowYOffset, _arrowMinimumY);
    if (!_animatedArrow) return;
    if (Engine::RectTransform* arrow = Engine::RectTransform::Of(_animatedArrow->sceneObject())) {
        const Engine::Vector2 at = arrow->anchoredPosition();
        arrow->setAnchoredPosition(Engine::Vector2(at.x, _arrowY));
    }
}

void PlayersJourneyPopupRewardSlider::SetArrowAnimating(bool animate) {
    _arrowAnimating = animate;
    if (_animatedArrow) _animatedArrow->StartAnimate(animate);
}

void PlayersJourneyPopupRewardSlider::SetFillEnabled(bool enabled) {
    if (_fill) _fill->setEnabled(enabled);
}

void PlayersJourneyPopupRewardSlider::FadeOverlay(bool in, float seconds) {
    if (!_fillOverlay) return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::Color color = in && _fillOverlayFadeInColor ? _fillOverlayFadeInColor->value() : _fillOverlay->color();
    // Read before the alpha is zeroed below: a fade in ends at the colour's own alpha, so a colour
    // with alpha 0.8 stops at 0.8, not at 1.
    const float target = in ? color.a : 0.0f;
    if (in) {
        color.a = 0.0f;
        _fillOverlay->setColor(color);
    }
    if (!tweens || seconds <= 0.0f) {
        color.a = target;
        _fillOverlay->setColor(color);
        return;
    }
    // A fade still running on this overlay would write the same alpha as the new one, so it is
    // stopped first.
    tweens->Kill(_fillOverlay);
    Engine::Image* overlay = _fillOverlay;
    tweens
        ->To<float>([overlay] { return overlay->color().a; },
                    [overlay](float a) {
                        // The colour is read again at each step so that the tween changes the
                        // alpha alone.
                        Engine::Color c = overlay->color();
                        c.a = a;
                        overlay->setColor(c);
                    },
                    target, seconds)
        ->SetTarget(_fillOverlay);
}

void PlayersJourneyPopupRewardSlider::OnDestroy() {
    if (Engine::TweenManager* tweens = Engine::TweenManager::active(); tweens && _fillOverlay)
        tweens->Kill(_fillOverlay);
    PlayersJourneyRewardSlider::OnDestroy();
}

// The colour asset is not remapped; the clone goes on using the pointer it was copied with.
void PlayersJourneyPopupRewardSlider::OnCloned(const Engine::CloneMap& map) {
    PlayersJourneyRewardSlider::OnCloned(map);
    _fill = map.Map(_fill);
    _fillOverlay = map.Map(_fillOverlay);
    _animatedArrow = map.Map(_animatedArrow);
}

void PlayersJourneyPopupRewardSlider::Reflect(Engine::TypeBuilder<PlayersJourneyPopupRewardSlider>& t) {
    using C = PlayersJourneyPopupRewardSlider;
    t.Name("PlayersJourneyPopupRewardSlider")
        .Base<PlayersJourneyRewardSlider>()
        .Field("_fill", &C::_fill)
        .Field("_fillOverlay", &C::_fillOverlay)
        .Field("_fillOverlayFadeInColor", &C::_fillOverlayFadeInColor)
        .Field("_animatedArrow", &C::_animatedArrow)
        .Field("_arrowYOffset", &C::_arrowYOffset)
        .Field("_arrowMinimumY", &C::_arrowMinimumY);
}

} // namespace Vellgate::LiveOps::ProgressionViews
