/*
 * Plays a one-shot celebration as a routine whose steps are tweens, each yielded so that the next
 * starts when it ends. PlayCelebration resets what the last run left, builds a fresh model and
 * hands the rest to Animation, which cleans up through the same StopModel. With the default
 * _endDelay a run lasts about 1.0 + 3 × 0.3 + 0.5 + 0.5 = 2.9 s.
 */
#include "liveops/views/GoldPassCelebration.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/presentation/RenderedImage.h"

#include <functional>
#include <memory>

namespace Vellgate::LiveOps::Views {

namespace {

// Scales evenly on all axes from the current scale to the given one. Returns null without a part
// or an active tween manager, and Animation then goes straight on to its next step.
std::shared_ptr<Engine::Tween> ScaleTo(Engine::Component* part, float to, float duration, Engine::Ease ease) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::Transform* target = part ? part->transform() : nullptr;
    if (!tweens || !target) return nullptr;
    auto tween = tweens->To<Engine::Vector3>([target] { return target->localScale(); },
                                             [target](Engine::Vector3 v) { target->setLocalScale(v); },
                                             Engine::Vector3(to), duration);
    tween->SetEase(ease);
    tween->SetTarget(target);
    return tween;
}

std::shared_ptr<Engine::Tween> FadeTo(Engine::CanvasGroup* group, float to, float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || !group) return nullptr;
    auto tween =
        tweens->To<float>([group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, to, duration);
    tween->SetTarget(group);
    return tween;
}

} // namespace

// _animation, _model and _playing keep their defaults, so a copy of a running celebration starts
// idle and never stops the source's routine or model. A new designer field has to be added here
// and in Reflect, and in OnCloned if it points into the cloned hierarchy.
GoldPassCelebration::GoldPassCelebration(const GoldPassCelebration& other)
    : Engine::Behaviour(other), _canvasGroup(other._canvasGroup), _renderedImage(other._renderedImage),
      _celebrationModel(other._celebrationModel), _celebrationModelSetup(other._celebrationModelSetup),
      _burstEffect(other._burstEffect), _header(other._header), _subHeader(other._subHeader),
      _endDelay(other._endDelay), _rotationTween(other._rotationTween), _bobbingTween(other._bobbingTween) {}

void GoldPassCelebration::Init() {
    if (_canvasGroup) _canvasGroup->setAlpha(0.0f);
    if (_burstEffect) _burstEffect->SetActive(false);
}

// Does nothing harmful when no model is up, so both the start and the end of a run can call it.
void GoldPassCelebration::StopModel() {
    if (_model) {
        // The turning and bobbing tweens have no end awaited here, so they are killed by their
        // target, while _model still points to it and before the render is cleared.
        if (auto* tweens = Engine::TweenManager::active()) tweens->Kill(_model->transform());
        _model = nullptr;
    }
    if (_renderedImage) _renderedImage->Clear();
}

void GoldPassCelebration::PlayCelebration() {
    if (_animation) Core::App::RoutineUtil::StopRoutine(_animation);
    StopModel();
    if (_renderedImage && _celebrationModel) {
        _model = _renderedImage->InstantiateAndAddObject(*_celebrationModel, &_celebrationModelSetup);
        if (_model && Engine::TweenManager::active()) {
            _rotationTween.Animate(_model->transform());
            _bobbingTween.Animate(_model->transform());
        }
    }
    // Zeroed before the routine starts; otherwise the parts would show at full size during the 1 s
    // fade-in and have nothing to grow from. The casts give the list one element type.
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(_renderedImage), static_cast<Engine::Component*>(_header),
          static_cast<Engine::Component*>(_subHeader)})
        if (part) part->transform()->setLocalScale(Engine::Vector3(0.0f));
    // Set before the routine starts, so that the false written by its last step is the later
    // write.
    _playing = true;
    _animation = Core::App::RoutineUtil::StartRoutine(Animation());
}

Engine::Routine GoldPassCelebration::Animation() {
    if (auto fade = FadeTo(_canvasGroup, 1.0f, FadeInSeconds)) co_yield fade;
    // Out-back overshoots 1 a little before settling.
    if (auto grow = ScaleTo(_renderedImage, 1.0f, ScaleSeconds, Engine::Ease::OutBack)) co_yield grow;
    if (_burstEffect) _burstEffect->SetActive(true);
    if (auto grow = ScaleTo(_header, 1.0f, ScaleSeconds, Engine::Ease::OutBack)) co_yield grow;
    if (auto grow = ScaleTo(_subHeader, 1.0f, ScaleSeconds, Engine::Ease::OutBack)) co_yield grow;
    co_yield Engine::WaitForSeconds(_endDelay);
    // Not yielded, so it runs beside the fade. Its 0.3 s end before the fade's 0.5 s, so the model
    // has shrunk away before StopModel removes it.
    ScaleTo(_renderedImage, 0.0f, ScaleSeconds, Engine::Ease::InBack);
    if (auto fade = FadeTo(_canvasGroup, 0.0f, FadeOutSeconds)) co_yield fade;
    if (_burstEffect) _burstEffect->SetActive(false);
    StopModel();
    _playing = false;
}

// _celebrationModel is not remapped: it is the source each run instantiates from, and clones share
// it.
void GoldPassCelebration::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _canvasGroup = map.Map(_canvasGroup);
    _renderedImage = map.Map(_renderedImage);
    _burstEffect = map.Map(_burstEffect);
    _header = map.Map(_header);
    _subHeader = map.Map(_subHeader);
}

void GoldPassCelebration::Reflect(Engine::TypeBuilder<GoldPassCelebration>& t) {
    using C = GoldPassCelebration;
    t.Name("GoldPassCelebration")
        .Base<Engine::Behaviour>()
        .Field("_canvasGroup", &C::_canvasGroup)
        .Field("_renderedImage", &C::_renderedImage)
        .Field("_celebrationModel", &C::_celebrationModel)
        .Field("_celebrationModelSetup", &C::_celebrationModelSetup)
        .Field("_burstEffect", &C::_burstEffect)
        .Field("_header", &C::_header)
        .Field("_subHeader", &C::_subHeader)
        .Field("_endDelay", &C::_endDelay)
        .Field("_rotationTween", &C::_rotationTween)
        .Field("_bobbingTween", &C::_bobbingTween);
}

} // namespace Vellgate::LiveOps::Views
