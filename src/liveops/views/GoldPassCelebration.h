#pragma once
// The celebration the season pass popup plays after the premium track was
// bought. Init (when the popup loads) hides it: alpha 0, burst hidden.
// PlayCelebration shows the gold pass model turning and bobbing in the
// rendered image and runs, each step after the previous one, on the global
// routine runner in game time:
//   1. the canvas group to alpha 1 over 1 s;
//   2. the image, 3. the header (with the burst shown), 4. the subheader,
//      each scaled from 0 to 1 in 0.3 s, ease out-back;
//   5. _endDelay seconds;
//   6. the image to scale 0 in 0.3 s (in-back) while the canvas fades to 0
//      in 0.5 s, waited for by the fade;
//   7. the burst hidden, the model's tweens stopped and the render cleared.
// A new PlayCelebration stops a running one first, so one model is shown.
// The sound of the gold pass is left to the popup's audio (not built).

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/tweens/UIPositionYTween.h"
#include "ui/core/tweens/UIRotationTween.h"
#include "ui/presentation/TransformSetup.h"

namespace Engine {
class CanvasGroup;
class CloneMap;
class Label;
class Routine;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::LiveOps::Views {

class GoldPassCelebration : public Engine::Behaviour {
public:
    static constexpr float FadeInSeconds = 1.0f;
    static constexpr float ScaleSeconds = 0.3f;
    static constexpr float FadeOutSeconds = 0.5f;

    GoldPassCelebration() = default;
    // A copy (an instantiated template) takes the designer data only.
    GoldPassCelebration(const GoldPassCelebration& other);

    // Designer data.
    Engine::CanvasGroup* _canvasGroup = nullptr;
    UI::Presentation::RenderedImage* _renderedImage = nullptr;
    Engine::SceneObject* _celebrationModel = nullptr;
    UI::Presentation::TransformSetup _celebrationModelSetup;
    Engine::SceneObject* _burstEffect = nullptr;
    Engine::Label* _header = nullptr;
    Engine::Label* _subHeader = nullptr;
    float _endDelay = 0.5f;
    UI::Core::Tweens::UIRotationTween _rotationTween;
    UI::Core::Tweens::UIPositionYTween _bobbingTween;

    void Init();
    void PlayCelebration();
    // The animation has not reached its last step yet.
    bool playing() const { return _playing; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<GoldPassCelebration>& t);

private:
    Engine::Routine Animation();
    void StopModel();

    Engine::RoutineHandle _animation;
    Engine::SceneObject* _model = nullptr;
    bool _playing = false;
};

} // namespace Vellgate::LiveOps::Views
