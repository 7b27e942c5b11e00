#pragma once
// The ages from which a user may see ads of each content rating, per
// store. Get(age) is the ad network's maximum content rating for the age:
// "MA", "T", "PG", "G", or "" (unspecified) below general audiences.
// ForThisPlatform: the app store's table on Apple systems, the Android
// store's everywhere else (this desktop build included).
//
// Fails: ages that do not strictly increase throw ArgumentError "Invalid
// AdContentRating values".

#include <string_view>

namespace Vellgate::Shop {

class AdContentRating {
public:
    AdContentRating(int generalAudiences, int parentalGuidance, int teen, int matureAudiences);

    static const AdContentRating& androidStore();
    static const AdContentRating& appStore();
    static const AdContentRating& ForThisPlatform();

    std::string_view Get(int userAge) const;

private:
    int _generalAudiences;
    int _parentalGuidance;
    int _teen;
    int _matureAudiences;
};

} // namespace Vellgate::Shop
