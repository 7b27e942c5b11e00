#pragma once
// What the reveal flows (the package, new-item, players'-journey and
// daily-surprise character reveals) share: the headline, the flavour text,
// the rendered image for a model and the image for a big icon; the start
// sequence (1 s, the stats group fading in from alpha 0 and growing from
// _statsGroupStartScale at _statsGroupDelay, out-back overshoot 3.5, then
// 0.5 s, then taps count: from 1.9 s with the defaults); one reveal step
// (a part grown from scale 0 to 1 over 0.2 s, out-back 1.7, awaited); and
// the tap area. A tap before taps count is lost, not remembered. None of
// the reveals pays anything: the opener has paid the reward.
//
// Without a tween manager (nothing drives frames) the sequence's end state
// is set at once: the group shown and taps counting.

#include "engine/base/Subscription.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Component;
class Image;
class Label;
class SceneObject;
class Sequence;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::UI::Core::Tweens {
class UIRotationTween;
}

namespace Vellgate::UI::Presentation {
class RenderedImage;
struct TemplateTransformSetup;
struct TransformSetup;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Onboarding {

class RevealCelebrationFlowBase : public AbstractCelebrationFlowBase {
public:
    static constexpr float RevealDelay = 0.3f;
    static constexpr float RevealDuration = 0.2f;
    static constexpr float StartInterval = 1.0f;
    static constexpr float TapDelay = 0.5f;
    static constexpr float StatsGroupOvershoot = 3.5f;

    RevealCelebrationFlowBase();
    RevealCelebrationFlowBase(const RevealCelebrationFlowBase& other);
    ~RevealCelebrationFlowBase() override;

    // Designer data.
    Engine::Label* _headlineText = nullptr;
    Engine::Label* _flavorText = nullptr;
    UI::Presentation::RenderedImage* _renderedImage = nullptr;
    Engine::Image* _image = nullptr;
    Engine::CanvasGroup* _statsGroup = nullptr;
    float _statsGroupFadeDuration = 0.3f;
    float _statsGroupScaleDuration = 0.4f;
    float _statsGroupStartScale = 0.9f;
    float _statsGroupDelay = 1.0f;
    Engine::Button* _tapButton = nullptr;

    // The base's sounds, then the start sequence.
    void DoStart() override;
    // Kills the start sequence without completing it.
    void DoEnd() override;
    bool ShouldShow(const PresentationObject&) override { return true; }

    // The flow's tap area: counts only once taps count.
    void OnTapped();
    void Tap() override { OnTapped(); }
    bool canTap() const { return _canTap; }
    bool tapped() const { return _tapped; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RevealCelebrationFlowBase>& t);

protected:
    void Awake() override;
    // Clears the taps and puts each part at scale zero.
    void ResetReveal(std::initializer_list<Engine::Component*> parts);
    // Grows part in and waits for it (at once without a part).
    Engine::Routine RevealPart(Engine::Component* part);
    // Waits for the tap, then clears the rendered image.
    Engine::Routine WaitForTapAndClear();
    void BuildStartSequence();

    // The image off, the rendered image cleared and model shown in it at
    // setup (null: the template's own placement); null without a rendered
    // image.
    Engine::SceneObject* ShowModel(const Engine::SceneObject& model, const UI::Presentation::TransformSetup* setup);
    // The reward's big icon in the image, the image on.
    void ShowBigIcon(const Economy::Loot& reward);
    // The override model shown (image off, rendered image cleared; nothing
    // shown without a model); the instance or null.
    Engine::SceneObject* ShowOverrideModel(const UI::Presentation::TemplateTransformSetup& setup);
    // The reward kind's UI model, else (no UI template) the big icon; the
    // model's instance or null.
    Engine::SceneObject* ShowRewardModel(const Economy::Loot& reward);
    // Plays the instance's big celebration when it carries a model
    // animator; false when it carries none.
    static bool PlayBigCelebration(Engine::SceneObject* instance);
    // Spins instance with the rotation tween (kept until DoEnd).
    void Spin(Engine::SceneObject* instance, const UI::Core::Tweens::UIRotationTween& rotation);
    void KeepTween(std::shared_ptr<Engine::Tween> tween);
    void KillModelTweens();

    bool _canTap = false;
    bool _tapped = false;
    std::shared_ptr<Engine::Sequence> _sequence;

private:
    std::shared_ptr<Engine::Tween> _revealTween;
    std::vector<std::shared_ptr<Engine::Tween>> _modelTweens;
    Engine::Subscription _tapSubscription;
};

} // namespace Vellgate::Onboarding
