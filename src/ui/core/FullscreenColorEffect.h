#pragma once
// The full-screen colour flash of the run (a rewind, a demolished drone):
// DoEffect shows its object, sets the image to _color and runs the canvas
// group's alpha along _animationCurve over time seconds of engine frame
// time; the first frame that finds the flash complete hides the object.
// A DoEffect while one runs starts over from the beginning. A time of 0 or
// less completes at once (the curve's end), so the next frame hides it.
// What its template leaves out it makes on its own object at the first
// DoEffect: a canvas group and an image, neither taking touches (the run
// goes on under the flash), stretched over the in-run feedback layer when
// the object is a canvas rectangle.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "ui/core/InGameFeedbackBase.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Vellgate::UI::Core {

class FullscreenColorEffect : public InGameFeedbackBase {
public:
    FullscreenColorEffect() = default;
    FullscreenColorEffect(const FullscreenColorEffect&) = default;

    void DoEffect() { DoEffect(_time); }
    void DoEffect(float time);
    bool running() const { return _running; }
    float progress() const { return _t; }

    Engine::CanvasGroup* _group = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    float _time = 1.0f;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    static void Reflect(Engine::TypeBuilder<FullscreenColorEffect>& t);

protected:
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Apply();
    void EnsureParts();

    bool _running = false;
    float _t = 0.0f;
    float _duration = 1.0f;
};

} // namespace Vellgate::UI::Core
