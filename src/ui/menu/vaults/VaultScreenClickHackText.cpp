/*
 * Animates a floating number that moves along curves, tilts, swells once and fades out.
 * ShowClickHackAnimation stops an earlier flight, draws the side, distances and tilt at random,
 * and lets a tween run the progress from 0 to 1. Apply turns a progress value into a pose from
 * those drawn values, which stay fixed during the flight. _complete is published when the flight
 * reaches its end.
 */
#include "ui/menu/vaults/VaultScreenClickHackText.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>

namespace Vellgate::UI::Menu::Vaults {

VaultScreenClickHackText::VaultScreenClickHackText(const VaultScreenClickHackText& o)
    : Engine::Behaviour(o), _rectTransform(o._rectTransform), _text(o._text), _duration(o._duration),
      _distanceXMin(o._distanceXMin), _distanceXMax(o._distanceXMax), _distanceYMin(o._distanceYMin),
      _distanceYMax(o._distanceYMax), _animationCurveX(o._animationCurveX), _animationCurveY(o._animationCurveY),
      _animationCurveRotation(o._animationCurveRotation), _rotationMin(o._rotationMin), _rotationMax(o._rotationMax),
      _punch(o._punch) {}

void VaultScreenClickHackText::Awake() {
    // The label's first size is kept because a flight overwrites it; adding the offset to the
    // current size would pile up from flight to flight.
    if (_text) _defaultFontSize = static_cast<float>(_text->fontSize());
}

void VaultScreenClickHackText::SetBaseColor(Engine::Color color) {
    _color = color;
    if (_text) _text->setColor(color);
}

void VaultScreenClickHackText::ShowClickHackAnimation(int hackedAmount, Engine::Color color, float fontSizeOffset) {
    // Must come before the label is switched on, since it hides the label.
    KillAnimation();
    SetBaseColor(color);
    if (_text) _text->sceneObject()->SetActive(true);
    Engine::Random& random = Engine::Random::shared();
    // A draw of 0 gives -1 and a draw of 1 gives 1, which mirrors the sideways movement.
    _sign = 2 * random.Range(0, 2) - 1;
    _dx = random.Range(_distanceXMin, _distanceXMax);
    _dy = random.Range(_distanceYMin, _distanceYMax);
    // The tilt takes the opposite sign to the movement: with _sign 1 and a draw of 20 the angle is
    // -20.
    _angle = -static_cast<float>(_sign) * random.Range(_rotationMin, _rotationMax);
    if (_text) {
        // Rounded to a whole size: 36 with an offset of 4.5 gives 41.
        _text->setFontSize(static_cast<int>(std::lround(_defaultFontSize + fontSizeOffset)));
        _text->setText(std::to_string(hackedAmount));
    }
    _animating = true;
    // Sets the starting pose at once, so the faded end of the last flight is not seen.
    Apply(0.0f);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Without a tween manager or a positive duration the flight jumps to its end, and listeners
    // are called before this method returns.
    if (!tweens || _duration <= 0.0f) {
        Apply(1.0f);
        _animating = false;
        _complete.Publish(*this);
        return;
    }
    _progress = 0.0f;
    // The tween is tagged with this object so that KillAnimation can find it, and ignores the time
    // scale so that slowed game time does not hold it up.
    tweens
        ->To<float>([this] { return _progress; },
                    [this](float v) {
                        _progress = v;
                        Apply(v);
                    },
                    1.0f, _duration)
        ->SetTarget(this)
        .SetIgnoreTimeScale(true)
        .OnComplete([this] {
            _animating = false;
            _complete.Publish(*this);
        });
}

void VaultScreenClickHackText::Apply(float t) {
    if (_rectTransform) {
        _rectTransform->setAnchoredPosition(Engine::Vector2(
            static_cast<float>(_sign) * _dx * _animationCurveX.Evaluate(t), _dy * _animationCurveY.Evaluate(t)));
        _rectTransform->setLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, _angle * _animationCurveRotation.Evaluate(t)));
        // One punch of the scale: out and back over the flight.
        _rectTransform->setLocalScale(Engine::Vector3(1.0f + _punch * std::sin(t * 3.14159265f)));
    }
    if (_text) {
        Engine::Color faded = _color;
        // Fades from the base alpha: 0.8 becomes 0.6 a quarter of the way through.
        faded.a = _color.a * (1.0f - t);
        _text->setColor(faded);
    }
}

void VaultScreenClickHackText::KillAnimation() {
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(this, false);
    _animating = false;
    if (_text) _text->sceneObject()->SetActive(false);
}

// The constructor has already copied the curves and ranges; the two scene references must still
// move to the clone's own objects.
void VaultScreenClickHackText::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rectTransform = map.Map(_rectTransform);
    _text = map.Map(_text);
}

void VaultScreenClickHackText::Reflect(Engine::TypeBuilder<VaultScreenClickHackText>& t) {
    using T = VaultScreenClickHackText;
    t.Name("VaultScreenClickHackText")
        .Base<Engine::Behaviour>()
        .Field("_rectTransform", &T::_rectTransform)
        .Field("_text", &T::_text)
        .Field("_duration", &T::_duration)
        .Field("_distanceXMin", &T::_distanceXMin)
        .Field("_distanceXMax", &T::_distanceXMax)
        .Field("_distanceYMin", &T::_distanceYMin)
        .Field("_distanceYMax", &T::_distanceYMax)
        .Field("_animationCurveX", &T::_animationCurveX)
        .Field("_animationCurveY", &T::_animationCurveY)
        .Field("_animationCurveRotation", &T::_animationCurveRotation)
        .Field("_rotationMin", &T::_rotationMin)
        .Field("_rotationMax", &T::_rotationMax)
        .Field("_punch", &T::_punch);
}

} // namespace Vellgate::UI::Menu::Vaults
