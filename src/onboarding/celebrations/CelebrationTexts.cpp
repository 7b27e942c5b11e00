/*
 * Looks a label's key up once the view services are installed; a lookup that throws a
 * std::exception ends in the key too.
 */
#include "onboarding/celebrations/CelebrationTexts.h"

#include "localization/IStrings.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Onboarding {

std::string CelebrationTexts::Get(const char* key) {
    if (!UI::Core::ViewServices::installed()) return key;
    try {
        return UI::Core::View::strings().Get(key).value_or(key);
    } catch (const std::exception&) {
        return key;
    }
}

} // namespace Vellgate::Onboarding
