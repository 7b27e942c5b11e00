#pragma once
// The developers' way into a character story, which no screen of the game
// opens yet: opens the story popup with a story asset of the content (a
// path such as "Onboarding/Stories/WrenStory") over a background template
// (empty: the popup's own default one). The vellgate flag
// --story-onboarding reaches it only in development builds.
//
// Fails: nothing thrown; false with the reason in error when the story
// asset or the background template is not in the content, the asset is no
// story, or the running game has no story popup.

#include <string>
#include <string_view>

namespace Vellgate::App::Root {

class StoryOnboardingTrigger {
public:
    static constexpr const char* CityBackground = "Onboarding/Stories/MegaCorpOnboardingBackground";

    static bool Open(std::string_view story, std::string_view background, std::string& error);
};

} // namespace Vellgate::App::Root
