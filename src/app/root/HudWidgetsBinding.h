#pragma once
// Wires the HUD's powerup column, XP counter, bonus status and notification
// banner to the services they read through their class-wide sources: the
// powerup and upgrade handlers for the column, the season pass and the
// current run's total XP for the XP counter, the bonus effects for the
// score-bonus status, and for the banner the area store, the save's visits
// and powerup statistics, the powerups' unlock loot, the current run's
// pickups, its tutorial flag and its game time. Every source looks its
// service up when asked and holds none.

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

class HudWidgetsBinding {
public:
    HudWidgetsBinding() = delete;
    static void Wire(Core::Injection::Resolver& resolver);
};

} // namespace Vellgate::App::Root
