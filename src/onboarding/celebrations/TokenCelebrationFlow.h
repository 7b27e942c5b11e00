#pragma once
// A token with a character standing beside it: the content module shows
// the token model (_tokenRenderSetup), which bobs and swings; the
// character's model stands in _characterRenderedImage in its steady idle
// and cheers once the reveal has ended. DoEnd clears the character.
//
// Fails: a template without its character is an InvalidDataError from Init
// (the popup logs it and drops the flow); a character the crew does not
// know shows no model (an error is logged) and the token still shows.

#include "engine/reflect/Provider.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "onboarding/celebrations/RewardModelTweens.h"
#include "ui/presentation/TemplateTransformSetup.h"

namespace Vellgate::Crew {
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::UI::Presentation {
class RenderedImage;
class UIAnimatable;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Onboarding {

class TokenCelebrationFlow final : public GeneralCelebrationFlow {
public:
    TokenCelebrationFlow();
    TokenCelebrationFlow(const TokenCelebrationFlow& other);
    ~TokenCelebrationFlow() override;

    // Designer data.
    UI::Presentation::RenderedImage* _characterRenderedImage = nullptr;
    UI::Presentation::TransformSetup _characterTransformSetup;
    Crew::CharacterParameters* _character = nullptr;
    UI::Presentation::TemplateTransformSetup _tokenRenderSetup;
    UI::Core::Tweens::UIPositionYTween _smallPositionTween;
    UI::Core::Tweens::UIRotationTween _rotationTween;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void DoEnd() override;
    const UI::Presentation::TemplateTransformSetup* overrideRenderObject() const override { return &_tokenRenderSetup; }
    UI::Presentation::UIAnimatable* animatable() const { return _animatable; }

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataServiceProvider);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TokenCelebrationFlow>& t);

protected:
    Engine::Routine PostFlowAnimation() override;

private:
    UI::Presentation::UIAnimatable* _animatable = nullptr;
    RewardModelTweens _modelTweens;
};

} // namespace Vellgate::Onboarding
