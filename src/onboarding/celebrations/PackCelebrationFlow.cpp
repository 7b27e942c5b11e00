/*
 * Builds a group of item models under one anchor and pops them in one by one. Init checks the
 * data, creates the models and hides them at zero scale; ContentAnimation then grows them back to
 * the scales Init stored in _tokens, and finally sets the shared anchor moving. DoEnd stops that
 * motion and drops the run-time pointers, so Init has to run again before another showing.
 */
#include "onboarding/celebrations/PackCelebrationFlow.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "onboarding/celebrations/CelebrationShowEffect.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::Onboarding {

PackCelebrationFlow::PackCelebrationFlow() = default;

// _tokenAnchor and _anchorTweens are left out on purpose of being run-time state: a copy starts
// with no anchor and no running tweens.
PackCelebrationFlow::PackCelebrationFlow(const PackCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _renderImage(other._renderImage), _tokenAnchorSetup(other._tokenAnchorSetup),
      _tokens(other._tokens), _smallPositionTween(other._smallPositionTween), _rotationTween(other._rotationTween) {}

PackCelebrationFlow::~PackCelebrationFlow() = default;

void PackCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    // Runs before the base Init, so bad data throws before anything is changed. The index in the
    // message counts from zero: a missing model on the third item is reported as item 2.
    for (std::size_t i = 0; i < _tokens.size(); ++i)
        if (!_tokens[i].iconSetup.modelTemplate)
            throw Engine::InvalidDataError("The pack celebration " + sceneObject()->name() + " has item " +
                                           std::to_string(i) + " without a model.");
    GeneralCelebrationFlow::Init(std::move(payload));
    _anchorTweens.Kill();
    _tokenAnchor = nullptr;
    if (!_renderImage) return;
    _renderImage->Clear();
    _tokenAnchor = Engine::SceneObject::Create("TokenAnchor");
    _renderImage->AddObject(_tokenAnchor, &_tokenAnchorSetup);
    for (TokenInfo& item : _tokens) {
        item.iconInstance = _renderImage->InstantiateAndAddObject(item.iconSetup);
        if (!item.iconInstance) continue;
        item.iconInstance->transform()->SetParent(_tokenAnchor->transform());
        // Has to be read after the reparenting, since a local scale is relative to the parent, and
        // before the next line zeroes it. An item at 1.5 here is hidden at 0 and later grows back
        // to 1.5.
        item.targetScale = item.iconInstance->transform()->localScale();
        item.iconInstance->transform()->setLocalScale(Engine::Vector3(0.0f));
    }
}

Engine::Routine PackCelebrationFlow::ContentAnimation() {
    // The loop holds a reference into _tokens across each wait, so the vector must not be resized
    // while the routine runs.
    for (TokenInfo& item : _tokens) {
        if (item.iconInstance) {
            if (auto grow = UI::Presentation::CelebrationTweens::Scale(*item.iconInstance->transform(),
                                                                       item.targetScale, ItemGrowDuration))
                grow->SetEase(Engine::Ease::OutBack, ItemOvershoot);
        }
        if (PlaysShowEffects() && item.effect) item.effect->Play();
        // The wait also follows the last item and items without a model. Three items start at 0,
        // 0.1 and 0.2 s and the anchor at 0.3 s, while the third item is still growing until 0.4
        // s.
        co_yield Engine::WaitForSeconds(ItemInterval);
    }
    _anchorTweens.Start(_tokenAnchor ? _tokenAnchor->transform() : nullptr, &_smallPositionTween, &_rotationTween);
}

void PackCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    // The tweens act on the anchor, so they are stopped before the image holding it is cleared;
    // the pointers are then nulled so that nothing reaches the old models.
    _anchorTweens.Kill();
    if (_renderImage) _renderImage->Clear();
    _tokenAnchor = nullptr;
    for (TokenInfo& item : _tokens)
        item.iconInstance = nullptr;
}

void PackCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    _renderImage = map.Map(_renderImage);
    // Only the designer reference is remapped; iconInstance is filled in by Init.
    for (TokenInfo& item : _tokens)
        item.effect = map.Map(item.effect);
}

void PackCelebrationFlow::Reflect(Engine::TypeBuilder<PackCelebrationFlow>& t) {
    t.Name("PackCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_renderImage", &PackCelebrationFlow::_renderImage)
        .Field("_tokenAnchorSetup", &PackCelebrationFlow::_tokenAnchorSetup)
        .Field("_tokens", &PackCelebrationFlow::_tokens)
        .Field("_smallPositionTween", &PackCelebrationFlow::_smallPositionTween)
        .Field("_rotationTween", &PackCelebrationFlow::_rotationTween);
}

void TokenPackCelebrationFlow::Reflect(Engine::TypeBuilder<TokenPackCelebrationFlow>& t) {
    t.Name("TokenPackCelebrationFlow").Base<PackCelebrationFlow>();
}

void BlueprintPackCelebrationFlow::Reflect(Engine::TypeBuilder<BlueprintPackCelebrationFlow>& t) {
    t.Name("BlueprintPackCelebrationFlow").Base<PackCelebrationFlow>();
}

} // namespace Vellgate::Onboarding
