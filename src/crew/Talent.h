#pragma once
// One talent of a talent tier, as far as the menus' badges read it:
// whether the player has activated it. Least form: the crew issue adds
// the talent's bonus effect and price.

namespace Vellgate::Crew {

class Talent {
public:
    bool active = false;
};

} // namespace Vellgate::Crew
