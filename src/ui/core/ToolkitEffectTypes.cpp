/*
 * Fills two registries for the toolkit: one call describes types to the TypeRegistry, the other
 * makes the components known to the ComponentFactory. Every type given to the factory is also
 * given to the type registry, but not the reverse: nested enums, helper types such as
 * LocalTrailRenderer::TrailPoint and everything registered from the Tweens namespace appear in the
 * type list alone. Two engine enums are added just when the registry does not have them yet. A new
 * component therefore needs a line in both functions.
 */
#include "ui/core/ToolkitEffectTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/AlignOnEnable.h"
#include "ui/core/ButtonAudio.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/CanvasVisibilityTrackerComponent.h"
#include "ui/core/CanvasVisibilityTrackerParticleSystem.h"
#include "ui/core/ClickEffect.h"
#include "ui/core/DisableComponents.h"
#include "ui/core/DropdownController.h"
#include "ui/core/DropdownMenuItem.h"
#include "ui/core/EnableAfterDelay.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/Gradient3.h"
#include "ui/core/GraphicAlphaPulse.h"
#include "ui/core/HUIParticleSystem.h"
#include "ui/core/LocalTrailRenderer.h"
#include "ui/core/MatchRectBounds.h"
#include "ui/core/PlayParticleWithDelay.h"
#include "ui/core/RenderedImageSource.h"
#include "ui/core/ScaleAndFadeGraphic.h"
#include "ui/core/ScrollRectDynamicContent.h"
#include "ui/core/ScrollRectDynamicIgnored.h"
#include "ui/core/ScrollRectFadeCanvasGroup.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/TapOrHoldButton.h"
#include "ui/core/UIFadeGroup.h"
#include "ui/core/UIFadeTween.h"
#include "ui/core/UIFlip.h"
#include "ui/core/UIPolygonCollider.h"
#include "ui/core/UIPositionTween.h"
#include "ui/core/UIRotateTween.h"
#include "ui/core/UIScaleTween.h"
#include "ui/core/UIShineEffect.h"
#include "ui/core/UIStarEffect.h"
#include "ui/core/UpgradeEffect.h"
#include "ui/core/View.h"
#include "ui/core/tweens/ColorUIBounceAndFlashTween.h"
#include "ui/core/tweens/OverlayUIBounceAndFlashTween.h"
#include "ui/core/tweens/TweenGroup.h"
#include "ui/core/tweens/UIColorTween.h"
#include "ui/core/tweens/UIGraphicTweenSequence.h"
#include "ui/core/tweens/UIOverlayColorTween.h"
#include "ui/core/tweens/UIPositionYTween.h"
#include "ui/core/tweens/UIPunchScaleTween.h"
#include "ui/core/tweens/UIRotationTween.h"
#include "ui/core/tweens/UIScaleTween.h"
#include "ui/core/tweens/UITransformTweenSequence.h"

namespace Vellgate::UI::Core {

// Calls without a callback hand over just the type; those with a lambda carry the description
// here, which is how the enums are done, since an enum cannot have a static Reflect member of its
// own. Repeated calls on one registry would repeat all but the two guarded registrations.
void RegisterToolkitEffectTypes(Engine::TypeRegistry& registry) {
    registry.Register<UIFadeTween>();
    registry.Register<UIScaleTween>();
    registry.Register<UIRotateTween>();
    registry.Register<UpgradeEffect>();
    registry.Register<UIPositionTween>();
    registry.Register<UIFadeGroup>();
    registry.Register<GraphicAlphaPulse>();
    registry.Register<UIStarEffect>();
    registry.Register<GlowEffect>();
    registry.Register<ScaleAndFadeGraphic>();
    registry.Register<ClickEffect>();
    registry.Register<TapOrHoldButton>();
    registry.Register<Gradient3>();
    registry.Register<UIFlip>();
    registry.Register<SetGradientColor>();
    // Registered as a type alone: RegisterToolkitEffectComponents has no line for ButtonColors.
    registry.Register<ButtonColors>();
    registry.Register<ButtonEffect>();
    registry.Register<ButtonAudio>();
    registry.Register<ScrollRectDynamicContent>();
    registry.Register<DisableComponents>();
    registry.Register<AlignOnEnable>();
    registry.Register<EnableAfterDelay>();
    registry.Register<RenderedImageSource>();
    registry.Register<DropdownMenuItem>();
    registry.Register<DropdownController>();
    // Its whole description is the name and the Behaviour base, given here in place; no fields are
    // exposed.
    registry.Register<ScrollRectDynamicIgnored>([](Engine::TypeBuilder<ScrollRectDynamicIgnored>& t) {
        t.Name("ScrollRectDynamicIgnored").Base<Engine::Behaviour>();
    });
    // Each enumerator is paired by hand with its registered name. An enumerator added to
    // Gradient3::Type is not picked up until it gets a Value line here, and renaming one in C++
    // leaves the registered string as it was.
    registry.Register<Gradient3::Type>([](Engine::TypeBuilder<Gradient3::Type>& t) {
        t.Name("Gradient3::Type")
            .Value("Horizontal", Gradient3::Type::Horizontal)
            .Value("Vertical", Gradient3::Type::Vertical)
            .Value("Radial", Gradient3::Type::Radial)
            .Value("Diamond", Gradient3::Type::Diamond)
            .Value("GeneratedHorizontal", Gradient3::Type::GeneratedHorizontal)
            .Value("GeneratedVertical", Gradient3::Type::GeneratedVertical);
    });
    // Needs the same upkeep by hand as Gradient3::Type above.
    registry.Register<Gradient3::Blend>([](Engine::TypeBuilder<Gradient3::Blend>& t) {
        t.Name("Gradient3::Blend")
            .Value("Override", Gradient3::Blend::Override)
            .Value("Add", Gradient3::Blend::Add)
            .Value("Multiply", Gradient3::Blend::Multiply);
    });
    registry.Register<UIShineEffect>();
    registry.Register<PlayParticleWithDelay>();
    // The point type goes in ahead of the renderer that declares it.
    registry.Register<LocalTrailRenderer::TrailPoint>();
    registry.Register<LocalTrailRenderer>();
    registry.Register<UIPolygonCollider>();
    registry.Register<MatchRectBounds>();
    registry.Register<ScrollRectFadeCanvasGroup>();
    registry.Register<CanvasVisibilityTrackerComponent>();
    registry.Register<HUIParticleSystem>();
    // This enum belongs to the engine and not to the toolkit, so other code may have described it
    // first. In that case the lambda is not handed over and the earlier names stand; otherwise the
    // two values below are registered.
    if (!registry.Find<Engine::ParticleSystemStopBehavior>())
        registry.Register<Engine::ParticleSystemStopBehavior>(
            [](Engine::TypeBuilder<Engine::ParticleSystemStopBehavior>& t) {
                t.Name("ParticleSystemStopBehavior")
                    .Value("StopEmittingAndClear", Engine::ParticleSystemStopBehavior::StopEmittingAndClear)
                    .Value("StopEmitting", Engine::ParticleSystemStopBehavior::StopEmitting);
            });
    registry.Register<CanvasVisibilityTrackerParticleSystem>();
    // Nested in the toolkit's own event type, so it is registered with no Find check. Apex1 is the
    // one value exposed.
    registry.Register<Tweens::UITweenCallbackEvent::CallBackEventID>(
        [](Engine::TypeBuilder<Tweens::UITweenCallbackEvent::CallBackEventID>& t) {
            t.Name("UITweenCallbackEvent::CallBackEventID")
                .Value("Apex1", Tweens::UITweenCallbackEvent::CallBackEventID::Apex1);
        });
    registry.Register<Tweens::UITweenCallbackEvent>();
    registry.Register<Tweens::UIGraphicTween>();
    registry.Register<Tweens::UITransformTween>();
    registry.Register<Tweens::UIColorTween>();
    // A different class from the UIScaleTween registered near the top: inside this namespace the
    // unqualified name means UI::Core's own, and the Tweens prefix picks this one.
    registry.Register<Tweens::UIScaleTween>();
    registry.Register<Tweens::UIBounceAndFlashTween>();
    registry.Register<Tweens::ColorUIBounceAndFlashTween>();
    registry.Register<Tweens::UIOverlayColorTween>();
    registry.Register<Tweens::UIPunchScaleTween>();
    registry.Register<Tweens::OverlayUIBounceAndFlashTween>();
    // Engine-owned like ParticleSystemStopBehavior, hence the same check before registering: with
    // LoopType already present, Restart and Yoyo are not added a second time.
    if (!registry.Find<Engine::LoopType>())
        registry.Register<Engine::LoopType>([](Engine::TypeBuilder<Engine::LoopType>& t) {
            t.Name("LoopType").Value("Restart", Engine::LoopType::Restart).Value("Yoyo", Engine::LoopType::Yoyo);
        });
    registry.Register<Tweens::UIPositionYTween>();
    registry.Register<Tweens::UIRotationTween>();
    registry.Register<Tweens::UIGraphicTweenSequence>();
    registry.Register<Tweens::UITransformTweenSequence>();
    registry.Register<Tweens::TweenGroup>();
}

// Covers a subset of the types above, so a class added here without a matching line in
// RegisterToolkitEffectTypes would be known to the factory but not described to the type registry
// by this module.
void RegisterToolkitEffectComponents(Engine::ComponentFactory& components) {
    components.Register<UIFadeTween>();
    components.Register<UIScaleTween>();
    components.Register<UIRotateTween>();
    components.Register<UpgradeEffect>();
    components.Register<UIPositionTween>();
    components.Register<UIFadeGroup>();
    components.Register<GraphicAlphaPulse>();
    components.Register<UIStarEffect>();
    components.Register<GlowEffect>();
    components.Register<ScaleAndFadeGraphic>();
    components.Register<ClickEffect>();
    components.Register<TapOrHoldButton>();
    components.Register<Gradient3>();
    components.Register<UIFlip>();
    components.Register<SetGradientColor>();
    components.Register<ButtonEffect>();
    components.Register<ButtonAudio>();
    components.Register<ScrollRectDynamicContent>();
    components.Register<DisableComponents>();
    components.Register<AlignOnEnable>();
    components.Register<EnableAfterDelay>();
    components.Register<RenderedImageSource>();
    components.Register<DropdownMenuItem>();
    components.Register<DropdownController>();
    components.Register<ScrollRectDynamicIgnored>();
    components.Register<UIShineEffect>();
    components.Register<PlayParticleWithDelay>();
    components.Register<LocalTrailRenderer>();
    components.Register<UIPolygonCollider>();
    components.Register<MatchRectBounds>();
    components.Register<ScrollRectFadeCanvasGroup>();
    components.Register<CanvasVisibilityTrackerComponent>();
    components.Register<HUIParticleSystem>();
    components.Register<CanvasVisibilityTrackerParticleSystem>();
}

} // namespace Vellgate::UI::Core
