/*
 * Puts a crew character's model into a rendered image and gives the celebrations one shared log.
 * Show checks the character, then the service, then the image and model, and answers null at the
 * first that fails, so callers must expect null.
 */
#include "onboarding/celebrations/CelebratedCharacter.h"

#include "core/logging/Log.h"
#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"

namespace Vellgate::Onboarding {

namespace {
const Core::Logging::Log& CelebrationLog() {
    // Created at the first message and kept, so later calls reuse the same log.
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create(CelebratedCharacter::LogTag);
    return *log;
}
} // namespace

void CelebratedCharacter::LogError(const std::string& message, const Engine::Object* context) {
    CelebrationLog().Error(message, context);
}

void CelebratedCharacter::LogWarning(const std::string& message, const Engine::Object* context) {
    CelebrationLog().Warning(message, context);
}

UI::Presentation::UIAnimatable* CelebratedCharacter::Show(Crew::ICharacterDataService* service,
                                                          const Crew::CharacterParameters* character,
                                                          UI::Presentation::RenderedImage* image,
                                                          const UI::Presentation::TransformSetup& setup,
                                                          const Engine::Object* context) {
    // Cleared before the checks, so a failed call leaves the image empty instead of showing an
    // earlier character.
    if (image) image->Clear();
    if (!character) {
        LogError("The celebration names no character to show.", context);
        return nullptr;
    }
    if (!service || !service->Has(character->id())) {
        LogError("The celebration's character " + character->id() + " is not known; its model is left out.", context);
        return nullptr;
    }
    const Engine::SceneObject* model = service->Get(character->id()).uiTemplate();
    // A missing image or a character without a UI model ends in null without a log entry.
    if (!image || !model) return nullptr;
    Engine::SceneObject* instance = image->InstantiateAndAddObject(*model, &setup);
    return instance ? instance->GetComponent<UI::Presentation::UIAnimatable>() : nullptr;
}

} // namespace Vellgate::Onboarding
