/*
 * Adds a character model and a moving token to the general celebration. Init runs the base's Init
 * before anything else is shown, then places the character and starts the tweens on whatever model
 * the content module shows. PostFlowAnimation makes the character cheer, and DoEnd stops the
 * tweens and removes the character. _animatable is a borrowed pointer into the shown character, so
 * it is dropped when the image is cleared.
 */
#include "onboarding/celebrations/TokenCelebrationFlow.h"

#include "crew/ICharacterDataService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "onboarding/celebrations/CelebratedCharacter.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"

namespace Vellgate::Onboarding {

namespace {
Engine::Provider<Crew::ICharacterDataService>& SharedCharacters() {
    static Engine::Provider<Crew::ICharacterDataService> provider;
    return provider;
}
} // namespace

TokenCelebrationFlow::TokenCelebrationFlow() = default;

// _animatable and _modelTweens are left out: they belong to the source's running celebration, and
// RewardModelTweens cannot be copied.
TokenCelebrationFlow::TokenCelebrationFlow(const TokenCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _characterRenderedImage(other._characterRenderedImage),
      _characterTransformSetup(other._characterTransformSetup), _character(other._character),
      _tokenRenderSetup(other._tokenRenderSetup), _smallPositionTween(other._smallPositionTween),
      _rotationTween(other._rotationTween) {}

TokenCelebrationFlow::~TokenCelebrationFlow() = default;

void TokenCelebrationFlow::InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataServiceProvider) {
    SharedCharacters() = std::move(characterDataServiceProvider);
}

void TokenCelebrationFlow::ResetForTests() { SharedCharacters() = nullptr; }

void TokenCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    // Checked before the base's Init, so a template without a character fails before any setup has
    // begun.
    if (!_character)
        throw Engine::InvalidDataError("The token celebration " + sceneObject()->name() + " names no character.");
    GeneralCelebrationFlow::Init(std::move(payload));
    // Without a provider a null service is passed on to Show. The local shared pointer holds the
    // service for the length of that call.
    const std::shared_ptr<Crew::ICharacterDataService> characters = SharedCharacters() ? SharedCharacters()() : nullptr;
    _animatable = CelebratedCharacter::Show(characters.get(), _character, _characterRenderedImage,
                                            _characterTransformSetup, this);
    if (_animatable) _animatable->PlaySteadyIdleAnimation();
    // Has to follow the base's Init, since it reads the model from the content module. With no
    // model shown, Start just kills the earlier pair.
    _modelTweens.Start(RewardModelTweens::ShownModel(_celebrationContentModule), &_smallPositionTween, &_rotationTween);
}

// Starts the cheer and finishes without waiting for it to play out.
Engine::Routine TokenCelebrationFlow::PostFlowAnimation() {
    if (_animatable) _animatable->PlaySmallCelebrationAnimation(false);
    co_return;
}

void TokenCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    _modelTweens.Kill();
    if (_characterRenderedImage) _characterRenderedImage->Clear();
    // Reset along with the cleared image, so animatable() does not hand out a model that is gone.
    _animatable = nullptr;
}

// _character is not mapped, so the clone celebrates the same character as its source.
void TokenCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    _characterRenderedImage = map.Map(_characterRenderedImage);
}

void TokenCelebrationFlow::Reflect(Engine::TypeBuilder<TokenCelebrationFlow>& t) {
    t.Name("TokenCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_characterRenderedImage", &TokenCelebrationFlow::_characterRenderedImage)
        .Field("_characterTransformSetup", &TokenCelebrationFlow::_characterTransformSetup)
        .Field("_character", &TokenCelebrationFlow::_character)
        .Field("_tokenRenderSetup", &TokenCelebrationFlow::_tokenRenderSetup)
        .Field("_smallPositionTween", &TokenCelebrationFlow::_smallPositionTween)
        .Field("_rotationTween", &TokenCelebrationFlow::_rotationTween)
        .Method("InitializeType", &TokenCelebrationFlow::InitializeType);
}

} // namespace Vellgate::Onboarding
