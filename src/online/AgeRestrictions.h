#pragma once
// Designer data: the age limit per country (lower-case country code of the
// device locale). The first record with the code wins; a country without
// one gets DefaultRestriction.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class AgeRestrictions {
public:
    static constexpr int DefaultRestriction = 13;

    struct Threshold {
        std::string _countryCode;
        int _threshold = DefaultRestriction;
        std::string _country;

        static void Reflect(Engine::TypeBuilder<Threshold>& t);
    };

    std::vector<Threshold> _thresholds;

    int GetRestriction(std::string_view countryCode) const;

    static void Reflect(Engine::TypeBuilder<AgeRestrictions>& t);
};

} // namespace Vellgate::Online
