#pragma once
// What a challenge game mode shows on its intro screen: header and
// sub-header text keys and an icon. Immutable once made.

#include <string>

namespace Engine {
class Object;
}

namespace Vellgate::Run {

class ChallengeIntroParameters {
public:
    ChallengeIntroParameters(std::string headerKey, std::string subHeaderKey, const Engine::Object* icon)
        : _headerKey(std::move(headerKey)), _subHeaderKey(std::move(subHeaderKey)), _icon(icon) {}

    const std::string& headerKey() const { return _headerKey; }
    const std::string& subHeaderKey() const { return _subHeaderKey; }
    const Engine::Object* icon() const { return _icon; }

private:
    std::string _headerKey;
    std::string _subHeaderKey;
    const Engine::Object* _icon;
};

} // namespace Vellgate::Run
