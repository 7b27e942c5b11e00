#pragma once
// The crew character a celebration shows beside its reward or under its
// title: Show clears the rendered image and instantiates the character's
// UI model into it (placed by the setup), answering the model's animation
// or null. A character the character data service does not know (or no
// service, no character, no image) shows nothing and logs an error on the
// flow's log (tag "Celebration"), so a gap in designer data never stops
// the celebration.

#include <string>

namespace Engine {
class Object;
}

namespace Vellgate::Crew {
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::UI::Presentation {
class RenderedImage;
class UIAnimatable;
struct TransformSetup;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::Onboarding {

class CelebratedCharacter {
public:
    static constexpr const char* LogTag = "Celebration";

    CelebratedCharacter() = delete;
    static UI::Presentation::UIAnimatable* Show(Crew::ICharacterDataService* service,
                                                const Crew::CharacterParameters* character,
                                                UI::Presentation::RenderedImage* image,
                                                const UI::Presentation::TransformSetup& setup,
                                                const Engine::Object* context);
    static void LogError(const std::string& message, const Engine::Object* context);
    static void LogWarning(const std::string& message, const Engine::Object* context);
};

} // namespace Vellgate::Onboarding
