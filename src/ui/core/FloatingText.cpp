/*
 * Floats a text away from its place and fades it, using two linear progress tweens of equal length
 * whose values are shaped by curves. DoFloat first completes the previous run, then shows the root
 * and starts both tweens. The move tween alone ends the run, by resetting the position and hiding
 * the root. Without a tween manager that ending happens at once.
 */
#include "ui/core/FloatingText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Core {

void FloatingText::SetText(std::string text) {
    if (_text) _text->setText(std::move(text));
}

bool FloatingText::isVisible() const { return _root && _root->sceneObject()->activeSelf(); }

void FloatingText::DoFloat() {
    // Each tween is moved out of its member before it is completed, so the member is already empty
    // when callbacks run. Completing the old move resets the position and hides the root, so it
    // has to precede the activation and the reading of the start position below.
    if (auto fade = std::move(_fade)) fade->Complete();
    if (auto move = std::move(_move)) move->Complete();
    if (!_root) return;
    const Engine::Color color = _textColor ? _textColor->value() : Engine::Color::White;
    // Alpha goes back to 1 because the previous fade left the label at its end alpha.
    if (_text) _text->setColor(Engine::Color(color.r, color.g, color.b, 1.0f));
    _root->sceneObject()->SetActive(true);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::RectTransform* root = _root;
    auto finish = [root] {
        root->setAnchoredPosition(Engine::Vector2(0.0f));
        root->sceneObject()->SetActive(false);
    };
    if (!tweens) {
        finish();
        return;
    }
    const Engine::Vector2 from = root->anchoredPosition();
    const Engine::Vector2 by = _floatDirection;
    // Progress lives on the heap, shared by the tween's getter and setter, because it must outlast
    // this call.
    auto moved = std::make_shared<float>(0.0f);
    _move = tweens->To<float>([moved] { return *moved; },
                              [this, moved, root, from, by](float p) {
                                  *moved = p;
                                  // With direction (0, 100) and a linear curve, progress 0.5 puts
                                  // the root 50 above its start.
                                  root->setAnchoredPosition(from + by * _floatAnimationCurve.Evaluate(p));
                              },
                              1.0f, _floatDuration);
    _move->SetEase(Engine::Ease::Linear);
    _move->OnComplete(finish);
    if (!_text) return;
    Engine::Label* label = _text;
    const float endAlpha = _endAlpha;
    auto faded = std::make_shared<float>(0.0f);
    _fade = tweens->To<float>([faded] { return *faded; },
                              [this, faded, label, color, endAlpha](float p) {
                                  *faded = p;
                                  // Blends from 1 to the end alpha: with an end alpha of 0.2 and a
                                  // curve value of 0.5 this gives 1 - 0.8 * 0.5 = 0.6.
                                  const float a = 1.0f + (endAlpha - 1.0f) * _alphaAnimationCurve.Evaluate(p);
                                  label->setColor(Engine::Color(color.r, color.g, color.b, a));
                              },
                              1.0f, _floatDuration);
    _fade->SetEase(Engine::Ease::Linear);
}

void FloatingText::Reflect(Engine::TypeBuilder<FloatingText>& t) {
    t.Name("FloatingText")
        .Base<Engine::Behaviour>()
        .Field("_floatDirection", &FloatingText::_floatDirection)
        .Field("_floatDuration", &FloatingText::_floatDuration)
        .Field("_endAlpha", &FloatingText::_endAlpha);
}

} // namespace Vellgate::UI::Core
