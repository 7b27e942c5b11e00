#pragma once
// A localized label whose text takes one value into its "{0}":
// CharacterPendingUnlockCelebration injects the display name of the first
// character (in the character service's order) whose unlock celebration is
// pending, or the empty text; None injects the empty text.

#include "ui/core/SetLocalizedLabel.h"

#include <cstdint>

namespace Vellgate::UI::Core {

class SetLocalizedLabelWithInjection : public SetLocalizedLabel {
public:
    enum class Injection : std::int32_t {
        None = 0,
        CharacterPendingUnlockCelebration = 1,
    };

    Injection _injection = Injection::None;

    static void Reflect(Engine::TypeBuilder<SetLocalizedLabelWithInjection>& t);

protected:
    std::string Compose(const std::string& text) override;

private:
    std::string InjectedValue() const;
};

} // namespace Vellgate::UI::Core
