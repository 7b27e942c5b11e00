#pragma once
// A bonus-effect kind read by one powerup class T: a factor added to that
// powerup's duration. Its kind name carries T's class name.

#include <string>
#include <string_view>

namespace Vellgate::Crew {

template <class T>
class PowerupDurationBonusEffect {
public:
    static inline const std::string effectTypeName = std::string("PowerupDurationBonusEffect<") + T::className + ">";
    static inline const std::string_view effectType = effectTypeName;
};

} // namespace Vellgate::Crew
