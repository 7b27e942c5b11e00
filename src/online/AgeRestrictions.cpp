/*
 * Finds an age limit by an exact, case-sensitive scan of the reflected records and falls back to a
 * default.
 */
#include "online/AgeRestrictions.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

int AgeRestrictions::GetRestriction(std::string_view countryCode) const {
    // With records "de" 16 and "de" 18 in that order, "de" gives 16, while "DE" matches neither
    // and gives 13.
    for (const Threshold& t : _thresholds)
        if (t._countryCode == countryCode) return t._threshold;
    return DefaultRestriction;
}

void AgeRestrictions::Threshold::Reflect(Engine::TypeBuilder<Threshold>& t) {
    t.Name("AgeRestrictions.Threshold")
        .Field("_countryCode", &Threshold::_countryCode)
        .Field("_threshold", &Threshold::_threshold)
        .Field("_country", &Threshold::_country);
}

void AgeRestrictions::Reflect(Engine::TypeBuilder<AgeRestrictions>& t) {
    t.Name("AgeRestrictions").Field("_thresholds", &AgeRestrictions::_thresholds);
}

} // namespace Vellgate::Online
