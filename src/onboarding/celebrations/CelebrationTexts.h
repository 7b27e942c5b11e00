#pragma once
// The texts the celebration flows put on their labels.

#include <string>

namespace Vellgate::Onboarding {

class CelebrationTexts {
public:
    CelebrationTexts() = delete;
    // The text of key in the current language; the key itself without a
    // text service (a flow made in a test) or without a text.
    static std::string Get(const char* key);
};

} // namespace Vellgate::Onboarding
