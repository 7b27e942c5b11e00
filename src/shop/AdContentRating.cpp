/*
 * Turns a user's age into an ad content rating by comparing it with four rising age limits, chosen
 * per store at compile time. The constructor enforces the rising order that Get depends on.
 */
#include "shop/AdContentRating.h"

#include "engine/base/Errors.h"

namespace Vellgate::Shop {

AdContentRating::AdContentRating(int generalAudiences, int parentalGuidance, int teen, int matureAudiences)
    : _generalAudiences(generalAudiences), _parentalGuidance(parentalGuidance), _teen(teen),
      _matureAudiences(matureAudiences) {
    if (!(generalAudiences < parentalGuidance && parentalGuidance < teen && teen < matureAudiences))
        throw Engine::ArgumentError("Invalid AdContentRating values");
}

const AdContentRating& AdContentRating::androidStore() {
    static const AdContentRating table(3, 7, 12, 18);
    return table;
}

const AdContentRating& AdContentRating::appStore() {
    static const AdContentRating table(4, 9, 12, 17);
    return table;
}

const AdContentRating& AdContentRating::ForThisPlatform() {
#if defined(__APPLE__)
    return appStore();
#else
    return androidStore();
#endif
}

// Tests the highest limit first, so the first match is the most mature rating allowed. With the
// limits 3, 7, 12, 18, age 12 gives "T", 11 gives "PG" and 2 gives "".
std::string_view AdContentRating::Get(int userAge) const {
    if (userAge >= _matureAudiences) return "MA";
    if (userAge >= _teen) return "T";
    if (userAge >= _parentalGuidance) return "PG";
    if (userAge >= _generalAudiences) return "G";
    return "";
}

} // namespace Vellgate::Shop
