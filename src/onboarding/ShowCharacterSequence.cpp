/*
 * Shows a character on a side's guide, given either as a ready presentation or as character
 * parameters. Parameters are turned into character data in the constructor, through a service
 * provider shared by all steps of this type, so InitializeType has to come before such a step is
 * made. The presentation itself is worked out later, each time Run or SetToEnd shows the
 * character.
 */
#include "onboarding/ShowCharacterSequence.h"

#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "engine/base/Errors.h"
#include "ui/presentation/CharacterGuide.h"

namespace Vellgate::Onboarding {

namespace {
Engine::Provider<Crew::ICharacterDataService>& CharacterDataServiceProvider() {
    static Engine::Provider<Crew::ICharacterDataService> provider;
    return provider;
}
} // namespace

void ShowCharacterSequence::InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService) {
    CharacterDataServiceProvider() = std::move(characterDataService);
}

// Leaves the provider empty; steps made from parameters afterwards look up no data.
void ShowCharacterSequence::ResetTypeForTests() { CharacterDataServiceProvider() = nullptr; }

ShowCharacterSequence::ShowCharacterSequence(UI::Presentation::ShowSide side,
                                             UI::Presentation::IAssigneePresentation* character,
                                             const UI::Presentation::TransformSetup* transformSetup, bool runInParallel)
    : CharacterSequenceBase(side, runInParallel), _presentation(character) {
    // Copied, so the caller's setup need not outlive the constructor.
    if (transformSetup) _transformSetup = *transformSetup;
}

ShowCharacterSequence::ShowCharacterSequence(UI::Presentation::ShowSide side,
                                             const Crew::CharacterParameters* character,
                                             const UI::Presentation::TransformSetup* transformSetup, bool runInParallel)
    : CharacterSequenceBase(side, runInParallel), _character(character) {
    if (transformSetup) _transformSetup = *transformSetup;
    // A null character ends the constructor before the side is checked, so it does not throw
    // whatever the side.
    if (!character) return;
    // Without a setup only Left and Right are accepted; with one, another side passes.
    if (!transformSetup && side != UI::Presentation::ShowSide::Left && side != UI::Presentation::ShowSide::Right)
        throw Engine::ArgumentOutOfRangeError("side");
    auto& provider = CharacterDataServiceProvider();
    // Stores the address of the service's own entry, not a copy, so that entry has to stay in
    // place for as long as the step is used. With no provider or no service the lookup is skipped
    // and nothing is thrown.
    if (std::shared_ptr<Crew::ICharacterDataService> service = provider ? provider() : nullptr)
        _characterData = &service->Get(character->id());
}

// A presentation given directly wins; otherwise it is derived from the character data. The result
// is null when there is neither, and the guide is then called with null.
UI::Presentation::IAssigneePresentation* ShowCharacterSequence::Presentation() const {
    if (_presentation) return _presentation;
    return _characterData ? UI::Presentation::CharacterGuide::PresentationOfCharacter(*_characterData) : nullptr;
}

Engine::Routine ShowCharacterSequence::Run() {
    if (UI::Presentation::CharacterGuide* guide = Prepare(true)) {
        // Set before the show call, so that the guide already has the animation when it shows the
        // character.
        guide->SetAnimation(_animation);
        // The optional setup becomes a pointer into this step, or null when none was given.
        _currentGuideRoutine =
            guide->ShowCharacter(Presentation(), _transformSetup ? &*_transformSetup : nullptr, false);
    }
    // Reached without a guide too, so the sequence gets a routine to wait on in both cases.
    return Await();
}

// Repeats Run's calls in the same order with the last argument true, and waits for nothing.
void ShowCharacterSequence::SetToEnd() {
    if (UI::Presentation::CharacterGuide* guide = Prepare(false)) {
        guide->SetAnimation(_animation);
        _currentGuideRoutine =
            guide->ShowCharacter(Presentation(), _transformSetup ? &*_transformSetup : nullptr, true);
    }
}

} // namespace Vellgate::Onboarding
