#pragma once
// The type shown on every mission of one generator (data asset): the
// card's type colour, its icon and the type's title key.
//
// Least form: the card's banner joins with the mission cards.

#include "localization/StringIDKey.h"

#include <string>

namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::Hideout::Missions {

class MissionTypeData {
public:
    UI::Core::ColorAsset* tabColor = nullptr;
    // A sprite path.
    std::string typeIcon;
    Localization::StringIDKey title;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("MissionTypeData")
            .Field("tabColor", &MissionTypeData::tabColor)
            .Field("typeIcon", &MissionTypeData::typeIcon)
            .Field("title", &MissionTypeData::title);
    }
};

} // namespace Vellgate::Hideout::Missions
