#pragma once
// How consent was given on the consent screen: the two choices, whether
// the player skipped the screen, and whether everything was accepted
// without a toggle changed.

namespace Vellgate::Online {

struct ConsentEventPayload {
    bool targetedAds = false;
    bool gamePersonalization = false;
    bool skipped = false;
    bool selectAll = false;

    bool operator==(const ConsentEventPayload&) const = default;
};

} // namespace Vellgate::Online
