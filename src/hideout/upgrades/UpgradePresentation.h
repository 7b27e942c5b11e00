#pragma once
// What the menus and the run show of one powerup upgrade: text keys (the
// increment key is a format with one placeholder for the tier value; the
// kind key may be empty), whether the workshop lets the model be turned by
// drags and shows a duration (else the power's tier icon), the icons (by
// sprite name) and the optional per-tier icons. The subtitle, unit and the
// secondary icon's offset are carried for the designers and read by
// nothing. The model and its placement in the workshop belong to the
// workshop screen's own card data.

#include "engine/base/Math.h"

#include <string>

namespace Vellgate::Hideout::Upgrades {

struct TierValueIconData;

struct UpgradePresentation {
    std::string titleKey;
    std::string subTitleKey;
    std::string upgradeTypeKey;
    std::string unitKey;
    std::string incrementKey;
    bool allowDragRotation = true;
    std::string icon;
    std::string secondaryIcon;
    Engine::Vector2 secondaryIconOffset{0.0f};
    // Null when the upgrade has no per-tier icons.
    TierValueIconData* tierIconData = nullptr;
    bool useDurationUI = true;

    template <class Builder>
    static void Reflect(Builder& t) {
        using P = UpgradePresentation;
        t.Name("UpgradePresentation")
            .Field("titleKey", &P::titleKey)
            .Field("subTitleKey", &P::subTitleKey)
            .Field("upgradeTypeKey", &P::upgradeTypeKey)
            .Field("unitKey", &P::unitKey)
            .Field("incrementKey", &P::incrementKey)
            .Field("allowDragRotation", &P::allowDragRotation)
            .Field("icon", &P::icon)
            .Field("secondaryIcon", &P::secondaryIcon)
            .Field("secondaryIconOffset", &P::secondaryIconOffset)
            .Field("tierIconData", &P::tierIconData)
            .Field("useDurationUI", &P::useDurationUI);
    }
};

} // namespace Vellgate::Hideout::Upgrades
