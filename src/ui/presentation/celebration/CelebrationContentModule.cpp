/*
 * Fills a celebration's centre block for one entry and plays it in as a chain of routines. Init
 * has to come first: it looks up the text service, picks texts, amounts and picture, and shrinks
 * the animated parts to nothing. AnimateContent then yields one RevealStep per part, and Cleanup
 * empties the rendered image and gives the parts their full scale back. The click flag links input
 * to animation: Clicked sets it, Init resets it, and each reveal asks animationTime for its
 * length.
 */
#include "ui/presentation/celebration/CelebrationContentModule.h"

#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "onboarding/PresentationObject.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/TemplateTransformSetup.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/celebration/CelebrationContentAmount.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::UI::Presentation {

namespace {
// Accepts null so that Init and Cleanup can pass a part that was not assigned.
void SetScale(Engine::Transform* transform, float scale) {
    if (transform) transform->setLocalScale(Engine::Vector3(scale));
}
} // namespace

// The row is scaled through its layout's transform, so the elements instantiated under it shrink
// and grow together. Null without a layout, which both SetScale and RevealStep accept.
Engine::Transform* CelebrationContentModule::amountTransform() const {
    return _amountLayout ? _amountLayout->transform() : nullptr;
}

void CelebrationContentModule::Init(const Onboarding::PresentationObject& payload,
                                    const TemplateTransformSetup* overrideRenderObject) {
    // Looked up afresh on each Init. Installed services may still throw when asked for the
    // strings; that ends like having none installed, with a null pointer passed on to the labels.
    _strings = nullptr;
    if (Core::ViewServices::installed()) {
        try {
            _strings = &Core::View::strings();
        } catch (const std::exception&) {
            _strings = nullptr;
        }
    }
    // Without this reset, a tap on the previous entry would play this one quickened from its first
    // step: 0.05 s instead of 0.2 s with the default times.
    _isClicked = false;

    // Null for an entry without a reward and for a reward without parameters. The header then
    // keeps its present text unless the entry overrides it.
    const Economy::LootParameters* kind = payload.reward ? payload.reward->parameters() : nullptr;
    if (_headerLabel) {
        if (payload.overrideHeader) _headerLabel->setText(*payload.overrideHeader);
        else if (kind) _headerLabel->setText(kind->GetName(_nameIsPlural));
    }
    _sublineLabel.SetLabel(_strings);
    _tapLabel.SetLabel(_strings);

    // With _showAmount off the row is deactivated instead of scaled, and AnimateContent and
    // Cleanup pass over it by the same flag.
    if (_showAmount) {
        ShowAmount(payload);
        SetScale(amountTransform(), 0.0f);
    } else if (_amountLayout) {
        _amountLayout->sceneObject()->SetActive(false);
    }

    // An override without a modelTemplate counts as no override, so the reward kind's own template
    // is still tried before the big icon.
    if (overrideRenderObject && overrideRenderObject->modelTemplate)
        ShowModel(*overrideRenderObject->modelTemplate, &overrideRenderObject->transformSetup);
    else if (kind && kind->uiTemplate()) ShowModel(*kind->uiTemplate(), &kind->uiTemplateTransform());
    else ShowBigIcon(payload);

    // RevealStep scales to 1 from whatever scale it finds. A part left at 1 here would be visible
    // from the start, and its reveal would move nothing.
    SetScale(_contentTransform, 0.0f);
    SetScale(_headerLabel ? _headerLabel->transform() : nullptr, 0.0f);
    SetScale(_sublineLabel.labelTransform(), 0.0f);
    if (_tapLabelContainer) _tapLabelContainer->setAlpha(0.0f);
}

// A reward takes precedence over sub-rewards. The first non-null sub-reward fills the existing
// element and each later one gets a clone, so the entries A, null, B give two elements.
void CelebrationContentModule::ShowAmount(const Onboarding::PresentationObject& payload) {
    if (_amountLayout) _amountLayout->sceneObject()->SetActive(true);
    if (payload.reward) {
        if (_amountContent) _amountContent->SetAmount(*payload.reward);
    } else if (payload.subRewards && _amountContent) {
        bool first = true;
        for (const auto& loot : *payload.subRewards) {
            if (!loot) continue;
            if (!first) {
                Engine::SceneManager* scenes = Engine::SceneManager::active();
                // Without a scene manager nothing can be cloned, so the row ends with the elements
                // filled so far.
                if (!scenes) break;
                // _amountContent moves on to the new clone, so SetAmount below writes to it and
                // the next clone is copied from it.
                _amountContent = scenes->Instantiate(*_amountContent, amountTransform());
            }
            first = false;
            _amountContent->SetAmount(*loot);
        }
    }
    // Aligned once, after the last element has its text and icon.
    if (_amountLayout) _amountLayout->Align();
}

// Replaces whatever the rendered image held, then starts the celebration animation if the new
// object has a UIAnimatable somewhere below it. The big icon stays disabled until ShowBigIcon
// decides about it again.
void CelebrationContentModule::ShowModel(const Engine::SceneObject& modelTemplate,
                                         const TransformSetup* transformSetup) {
    if (_renderedImage) {
        _renderedImage->Clear();
        _renderedObject = _renderedImage->InstantiateAndAddObject(modelTemplate, transformSetup);
        if (_renderedObject)
            if (auto* animatable = _renderedObject->GetComponentInChildren<UIAnimatable>(true))
                animatable->PlayBigCelebrationAnimation();
    }
    if (_bigRewardIcon) _bigRewardIcon->setEnabled(false);
}

void CelebrationContentModule::ShowBigIcon(const Onboarding::PresentationObject& payload) {
    if (!_bigRewardIcon) return;
    std::string sprite = payload.reward ? payload.reward->iconBig() : std::string();
    // The emptiness test has to stay ahead of the next line, which moves the string away.
    _bigRewardIcon->setEnabled(!sprite.empty());
    _bigRewardIcon->setSprite(std::move(sprite));
}

// Ends at once for a missing part. It also yields nothing when Reveal returns null, because the
// part is then already at full scale.
Engine::Routine CelebrationContentModule::RevealStep(Engine::Transform* part) {
    if (!part) co_return;
    // Read when the step starts, so a tap quickens every later step.
    auto tween = CelebrationTweens::Reveal(*part, animationTime());
    if (tween) co_yield tween;
}

// The order of the yields is the order on screen: header, subline, picture, amount row, then the
// caller's animation. A tap during one step leaves that step's running tween alone and shortens
// those that follow.
Engine::Routine CelebrationContentModule::AnimateContent(bool requiresUserInput,
                                                         Engine::Routine* extraContentAnimation) {
    co_yield RevealStep(_headerLabel ? _headerLabel->transform() : nullptr);
    co_yield RevealStep(_sublineLabel.labelTransform());
    co_yield RevealStep(_contentTransform);
    if (_showAmount) co_yield RevealStep(amountTransform());
    // The routine is reached through a pointer and moved out only now, so the caller must keep it
    // alive until this step, and it is spent afterwards.
    if (extraContentAnimation) co_yield std::move(*extraContentAnimation);
    // This fade is not yielded: the routine ends while the label is still fading in.
    if (!requiresUserInput && _tapLabelContainer)
        CelebrationTweens::Fade(*_tapLabelContainer, 1.0f, TapLabelFadeDuration);
}

// Waits for the fade to finish, unlike the one AnimateContent starts. With no tween manager the
// alpha is set at once and there is nothing to wait for.
Engine::Routine CelebrationContentModule::FadeTapLabel(float to) {
    if (!_tapLabelContainer) co_return;
    auto tween = CelebrationTweens::Fade(*_tapLabelContainer, to, TapLabelFadeDuration);
    if (tween) co_yield tween;
}

Engine::Routine CelebrationContentModule::ShowTapToContinue() { return FadeTapLabel(1.0f); }
Engine::Routine CelebrationContentModule::HideTapToContinue() { return FadeTapLabel(0.0f); }

// Call it after Init, which supplies _strings and would overwrite the subline again.
void CelebrationContentModule::OverrideSubtitle(const Localization::StringIDKey& overrideKey) {
    _sublineLabel.SetLabel(_strings, overrideKey);
}

// Undoes Init's zero scales, so the parts end at full size even when AnimateContent was stopped
// halfway. The tap label's alpha is left as it is.
void CelebrationContentModule::Cleanup() {
    if (_renderedImage) _renderedImage->Clear();
    _renderedObject = nullptr;
    SetScale(_contentTransform, 1.0f);
    SetScale(_headerLabel ? _headerLabel->transform() : nullptr, 1.0f);
    SetScale(_sublineLabel.labelTransform(), 1.0f);
    if (_showAmount) SetScale(amountTransform(), 1.0f);
}

void CelebrationContentModule::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _headerLabel = map.Map(_headerLabel);
    _sublineLabel.OnCloned(map);
    _contentTransform = map.Map(_contentTransform);
    _renderedImage = map.Map(_renderedImage);
    _bigRewardIcon = map.Map(_bigRewardIcon);
    _amountContent = map.Map(_amountContent);
    _amountLayout = map.Map(_amountLayout);
    _tapLabelContainer = map.Map(_tapLabelContainer);
    _tapLabel.OnCloned(map);
    // The rendered object belongs to the original's image; a clone gets its own through Init.
    _renderedObject = nullptr;
}

void CelebrationContentModule::Reflect(Engine::TypeBuilder<CelebrationContentModule>& t) {
    t.Name("CelebrationContentModule")
        .Base<Engine::Behaviour>()
        .Field("_headerLabel", &CelebrationContentModule::_headerLabel)
        .Field("_nameIsPlural", &CelebrationContentModule::_nameIsPlural)
        .Field("_sublineLabel", &CelebrationContentModule::_sublineLabel)
        .Field("_contentTransform", &CelebrationContentModule::_contentTransform)
        .Field("_renderedImage", &CelebrationContentModule::_renderedImage)
        .Field("_bigRewardIcon", &CelebrationContentModule::_bigRewardIcon)
        .Field("_showAmount", &CelebrationContentModule::_showAmount)
        .Field("_amountContent", &CelebrationContentModule::_amountContent)
        .Field("_amountLayout", &CelebrationContentModule::_amountLayout)
        .Field("_tapLabelContainer", &CelebrationContentModule::_tapLabelContainer)
        .Field("_tapLabel", &CelebrationContentModule::_tapLabel)
        .Field("_animationTime", &CelebrationContentModule::_animationTime)
        .Field("_quickenedAnimationTime", &CelebrationContentModule::_quickenedAnimationTime);
}

} // namespace Vellgate::UI::Presentation
