/*
 * Turns two content paths into a payload for the story popup and shows it. Each lookup is checked
 * before the next, and Show comes last, so a failed lookup leaves the popup unopened.
 */
#include "app/root/StoryOnboardingTrigger.h"

#include "app/root/Service.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "onboarding/CharacterOnboardingData.h"
#include "onboarding/OnboardingBackground.h"
#include "onboarding/StoryOnboardingPopup.h"

#include <exception>
#include <memory>

namespace Vellgate::App::Root {

// The error text is written on failure and left untouched on success, so callers should go by the
// return value.
bool StoryOnboardingTrigger::Open(std::string_view story, std::string_view background, std::string& error) {
    try {
        if (!Engine::Resources::installed()) {
            error = "no content is loaded";
            return false;
        }
        const std::shared_ptr<Onboarding::CharacterOnboardingData> data =
            Engine::Resources::Load<Onboarding::CharacterOnboardingData>(story);
        if (!data) {
            error = "no story asset at " + std::string(story);
            return false;
        }
        Onboarding::StoryOnboardingPopup::Payload payload;
        // An empty path leaves the payload's background at its default.
        if (!background.empty()) {
            Engine::SceneObject* root = Engine::Resources::current().LoadTemplate(background);
            // A missing template and a template without the background component both end as null
            // and give the same message.
            payload.background = root ? root->GetComponent<Onboarding::OnboardingBackground>() : nullptr;
            if (!payload.background) {
                error = "no background template at " + std::string(background);
                return false;
            }
        }
        std::shared_ptr<Onboarding::StoryOnboardingPopup> popup = Service::Get<Onboarding::StoryOnboardingPopup>();
        // A story that cannot be built has logged why; the popup closes at once.
        payload.sequence = data->sequence();
        popup->Show(std::move(payload));
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

} // namespace Vellgate::App::Root
