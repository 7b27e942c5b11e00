/*
 * Puts one value into the looked-up text each time the base class composes its label; the value is
 * looked up afresh then and not kept, so a changed character shows at the next enable.
 */
#include "ui/core/SetLocalizedLabelWithInjection.h"

#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Core {

std::string SetLocalizedLabelWithInjection::Compose(const std::string& text) {
    const std::string value = InjectedValue();
    // The text "{0} is ready" with the value "Rex" gives "Rex is ready"; with an empty value only
    // " is ready" remains.
    return Engine::Format(text, value);
}

std::string SetLocalizedLabelWithInjection::InjectedValue() const {
    if (_injection != Injection::CharacterPendingUnlockCelebration) return {};
    const std::shared_ptr<Crew::ICharacterDataService> characters = ViewServices::Get<Crew::ICharacterDataService>();
    if (!characters) return {};
    // Null entries are skipped, and the search ends at the first match.
    for (const Crew::CharacterData* character : characters->GetCharacters())
        if (character && character->unlockCelebrationState() == Crew::UnlockCelebrationState::Pending)
            return character->displayName();
    return {};
}

void SetLocalizedLabelWithInjection::Reflect(Engine::TypeBuilder<SetLocalizedLabelWithInjection>& t) {
    t.Name("SetLocalizedLabelWithInjection")
        .Base<SetLocalizedLabel>()
        .Field("_injection", &SetLocalizedLabelWithInjection::_injection);
}

} // namespace Vellgate::UI::Core
