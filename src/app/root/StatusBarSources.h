#pragma once
// What the status bars and their labels read, handed to their classes
// (InitializeType) when the services are bound: the wallet and its
// changes, the currency kinds, energy, talent points, the score multiplier
// and its tokens, the safe area's top inset and the UI analytics; and what
// the main screen's page strip reads (the graphics quality, the UI
// analytics); and the main screen's (the online settings it refreshes,
// none in an offline session, the
// device record it stamps with applicationVersion and the trusted local
// time, the game controller's run start, the daily goals' unlock refresh
// and the players' journey); the main page's play button (energy and the
// wallet's changes) and tap hint (the number of runs played), and the
// brief helper's poster and texts. The UI
// sits below the economy and the run, so the composition root joins them.
// Each source asks the service locator when it is read and yields nothing
// while the service is not there (a root without that binding).

#include <string>

namespace Vellgate::App::Root {

class StatusBarSources {
public:
    static void Install(std::string applicationVersion, bool offline);
};

} // namespace Vellgate::App::Root
