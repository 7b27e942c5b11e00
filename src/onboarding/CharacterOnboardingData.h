#pragma once
// A crew character's story (a designer data asset of one of the story
// kinds): two portraits over the story popup's background, speaking in
// turns, the player tapping through, the story's key set at the end.
// Each read of sequence builds a new, independent sequence; the lines are
// localized then, so a language change during the story changes nothing.
//
// Every story runs the same script (Story): input to the foreground only;
// a wait while the story popup's background is still animating (a wait
// while, not a wait for a change: a still background has finished before
// the story is queued, so no change would ever come); the first speaker
// on the right and the second on the left (the left one with its own
// idle); per line, on alternating sides from the right: the speaker scaled
// up, the dialog shown (first line) or changed, a tap with the label, the
// speaker scaled back; then the dialog and both portraits hidden, input
// back, the key completed (a single-frame step, so a story finished early
// is recorded too).
//
// Fails: a story lacking one of its characters, or naming one the crew
// does not know, logs one error (tag "CharacterOnboardingData") and has
// no sequence (null); its key is left alone.

#include "ui/presentation/CharacterAnimation.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {
class CharacterParameters;
}

namespace Vellgate::Localization {
class StringIDKey;
}

namespace Vellgate::Onboarding {

class OnboardingSaveKey;
class OnboardingSequence;

class CharacterOnboardingData {
public:
    virtual ~CharacterOnboardingData() = default;

    OnboardingSaveKey* _characterSaveKey = nullptr;

    OnboardingSaveKey* characterSaveKey() const { return _characterSaveKey; }
    std::shared_ptr<OnboardingSequence> sequence() const;

    static void Reflect(Engine::TypeBuilder<CharacterOnboardingData>& t);

protected:
    struct Speaker {
        const Crew::CharacterParameters* character;
        // The field that holds it, for the error.
        std::string_view field;
    };

    virtual std::shared_ptr<OnboardingSequence> MakeSequence() const = 0;
    std::shared_ptr<OnboardingSequence>
    Story(Speaker right, Speaker left, std::initializer_list<const Localization::StringIDKey*> lines,
          UI::Presentation::CharacterAnimation leftAnimation = UI::Presentation::CharacterAnimation::Steady) const;
};

} // namespace Vellgate::Onboarding
