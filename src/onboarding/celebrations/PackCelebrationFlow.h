#pragma once
// A pack of several items (tokens, blueprints) popping in one after
// another on the content module's reveal. Init makes an anchor in
// _renderImage (placed by _tokenAnchorSetup) and instantiates every item of
// _tokens under it, remembering its scale and setting it to zero. The
// content animation grows each item, in list order and 0.1 s apart, to its
// remembered scale over 0.2 s (out-back, overshoot 5), playing the item's
// show effect where PlaysShowEffects says so; after the last (at once for
// an empty list) the anchor starts bobbing and swinging. DoEnd clears the
// image.
//
// Fails: an item whose setup names no model is an InvalidDataError from
// Init (the popup logs it and drops the flow).

#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "onboarding/celebrations/RewardModelTweens.h"
#include "ui/presentation/TemplateTransformSetup.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::Onboarding {

class CelebrationShowEffect;

struct TokenInfo {
    UI::Presentation::TemplateTransformSetup iconSetup;
    CelebrationShowEffect* effect = nullptr;
    // Run time.
    Engine::SceneObject* iconInstance = nullptr;
    Engine::Vector3 targetScale{1.0f};

    template <class B>
    static void Reflect(B& t) {
        t.Name("TokenInfo").Field("iconSetup", &TokenInfo::iconSetup).Field("effect", &TokenInfo::effect);
    }
};

class PackCelebrationFlow : public GeneralCelebrationFlow {
public:
    static constexpr float ItemGrowDuration = 0.2f;
    static constexpr float ItemOvershoot = 5.0f;
    static constexpr float ItemInterval = 0.1f;

    PackCelebrationFlow();
    PackCelebrationFlow(const PackCelebrationFlow& other);
    ~PackCelebrationFlow() override;

    // Designer data.
    UI::Presentation::RenderedImage* _renderImage = nullptr;
    UI::Presentation::TransformSetup _tokenAnchorSetup;
    std::vector<TokenInfo> _tokens;
    UI::Core::Tweens::UIPositionYTween _smallPositionTween;
    UI::Core::Tweens::UIRotationTween _rotationTween;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    bool ShouldShow(const PresentationObject&) override { return true; }
    void DoEnd() override;

    Engine::SceneObject* tokenAnchor() const { return _tokenAnchor; }
    bool anchorTweensRunning() const { return _anchorTweens.running(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PackCelebrationFlow>& t);

protected:
    Engine::Routine ContentAnimation() override;
    virtual bool PlaysShowEffects() const { return false; }

private:
    Engine::SceneObject* _tokenAnchor = nullptr;
    RewardModelTweens _anchorTweens;
};

// The token pack: its items play their show effects as they pop in.
class TokenPackCelebrationFlow final : public PackCelebrationFlow {
public:
    static void Reflect(Engine::TypeBuilder<TokenPackCelebrationFlow>& t);

protected:
    bool PlaysShowEffects() const override { return true; }
};

class BlueprintPackCelebrationFlow final : public PackCelebrationFlow {
public:
    static void Reflect(Engine::TypeBuilder<BlueprintPackCelebrationFlow>& t);
};

} // namespace Vellgate::Onboarding
