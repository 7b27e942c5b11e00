/*
 * Turns a story's two speakers and its lines into a ready list of onboarding steps. sequence()
 * calls the subclass's MakeSequence, which can use Story to build the list, and turns a standard
 * exception into a logged error and a null result. Story checks its speakers before it makes any
 * step, then adds the opening, one group of steps per line and the closing in playing order. The
 * helpers above supply the localized text and the test that the opening wait polls.
 */
#include "onboarding/CharacterOnboardingData.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/IStrings.h"
#include "localization/StringIDKey.h"
#include "onboarding/ChangeDialogSequence.h"
#include "onboarding/HideCharacterSequence.h"
#include "onboarding/HideDialogSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RunActionSequence.h"
#include "onboarding/ScaleCharacterSequence.h"
#include "onboarding/SetInputActiveSequence.h"
#include "onboarding/ShowCharacterSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/StoryOnboardingPopup.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WaitWhileSequence.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

#include <string>

namespace Vellgate::Onboarding {

using UI::Presentation::ShowSide;

namespace {

const Core::Logging::Log& StoryLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("CharacterOnboardingData");
    return *log;
}

// Falls back in stages: a null key gives an empty string, and without view services or a matching
// entry the key's own text is shown.
std::string Localized(const Localization::StringIDKey* key) {
    if (!key) return {};
    if (!UI::Core::ViewServices::installed()) return key->key();
    return UI::Core::View::strings().Get(*key).value_or(key->key());
}

// The story popup as the registry holds it, read at every test: the wait
// ends at once when there is none or it is not on screen (nothing would
// ever end it).
bool BackgroundAnimating() {
    if (!UI::Core::ViewServices::installed()) return false;
    try {
        auto* popup = dynamic_cast<StoryOnboardingPopup*>(
            UI::Core::View::system().popups().TryGetBound(StoryOnboardingPopup::RegistryName));
        return popup && popup->isActiveAndEnabled() && !popup->backgroundDoneAnimating();
    } catch (const std::exception&) {
        // A failed lookup counts as not animating, so the wait ends instead of the exception
        // reaching the routine that polls it.
        return false;
    }
}

} // namespace

std::shared_ptr<OnboardingSequence> CharacterOnboardingData::sequence() const {
    try {
        return MakeSequence();
    } catch (const std::exception& error) {
        StoryLog().Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<OnboardingSequence>
CharacterOnboardingData::Story(Speaker right, Speaker left,
                               std::initializer_list<const Localization::StringIDKey*> lines,
                               UI::Presentation::CharacterAnimation leftAnimation) const {
    // Right is checked first, so when both characters are absent the error names the right field.
    for (const Speaker& speaker : {right, left})
        if (!speaker.character)
            throw Engine::InvalidDataError("The story has no character in " + std::string(speaker.field));

    std::vector<std::shared_ptr<AbstractSequence>> steps;
    steps.push_back(std::make_shared<SetInputActiveSequence>(false, true));
    steps.push_back(std::make_shared<WaitWhileSequence>(BackgroundAnimating));
    steps.push_back(std::make_shared<ShowCharacterSequence>(ShowSide::Right, right.character, nullptr, true));
    auto showLeft = std::make_shared<ShowCharacterSequence>(ShowSide::Left, left.character, nullptr, false);
    showLeft->WithAnimation(leftAnimation);
    steps.push_back(std::move(showLeft));
    // The first line opens the dialog and later ones change the open one. An empty list skips the
    // loop and leaves only the opening and closing steps.
    bool first = true;
    ShowSide side = ShowSide::Right;
    for (const Localization::StringIDKey* line : lines) {
        steps.push_back(ScaleCharacterSequence::ScaleUp(side, true));
        if (first) steps.push_back(std::make_shared<ShowDialogSequence>(side, Localized(line), ""));
        else steps.push_back(std::make_shared<ChangeDialogSequence>(side, Localized(line), ""));
        steps.push_back(std::make_shared<WaitForBackgroundClickedSequence>(0.0f, true));
        // Uses the same side as the scale-up above, so it has to be added before side flips.
        steps.push_back(ScaleCharacterSequence::Reset(side, false));
        first = false;
        // Three lines are spoken right, left, right.
        side = side == ShowSide::Right ? ShowSide::Left : ShowSide::Right;
    }
    steps.push_back(std::make_shared<HideDialogSequence>(false));
    steps.push_back(std::make_shared<HideCharacterSequence>(ShowSide::Right, true));
    steps.push_back(std::make_shared<HideCharacterSequence>(ShowSide::Left, false));
    steps.push_back(std::make_shared<SetInputActiveSequence>(true, true));
    // Copied into a local so that the lambda captures the key pointer and not this; the step can
    // then run without touching this data object again. The key itself is not owned and must still
    // exist when the step runs.
    OnboardingSaveKey* key = _characterSaveKey;
    steps.push_back(std::make_shared<RunActionSequence>([key] {
        if (key) key->setCompleted(true);
    }));
    return std::make_shared<OnboardingSequence>(std::move(steps));
}

void CharacterOnboardingData::Reflect(Engine::TypeBuilder<CharacterOnboardingData>& t) {
    t.Name("CharacterOnboardingData").Field("_characterSaveKey", &CharacterOnboardingData::_characterSaveKey);
}

} // namespace Vellgate::Onboarding
