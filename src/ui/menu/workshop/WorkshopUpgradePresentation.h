#pragma once
// What the workshop shows of one upgrade card: its title, the optional
// kind line, the value format (one placeholder for the tier value), whether the value block shows a
// duration (else the power's next icon), the icon colour and the model the
// detail area turns, with its placement. The screen holds one per card, in
// its card order.

#include "engine/base/Color.h"
#include "hideout/upgrades/UnlockOrigin.h"
#include "localization/StringIDKey.h"
#include "ui/presentation/TemplateTransformSetup.h"

#include <cstdint>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu::Workshop {

// How a locked upgrade becomes available (the upgrade's designer data).
using UnlockOrigin = Hideout::Upgrades::UnlockOrigin;

struct WorkshopUpgradePresentation {
    Localization::StringIDKey titleKey;
    Localization::StringIDKey upgradeTypeKey;
    Localization::StringIDKey incrementKey;
    bool allowDragRotation = true;
    bool useDurationUI = true;
    Engine::Color iconColor = Engine::Color::White;
    Presentation::TemplateTransformSetup templateSetup;

    static void Reflect(Engine::TypeBuilder<WorkshopUpgradePresentation>& t);
};

} // namespace Vellgate::UI::Menu::Workshop
