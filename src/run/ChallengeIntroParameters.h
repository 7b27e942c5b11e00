#pragma once
// What a challenge game mode shows on its intro screen: header and
// sub-header text keys and an icon (the sprite's asset path, as the
// event names it). Immutable once made.

#include <string>

namespace Vellgate::Run {

class ChallengeIntroParameters {
public:
    ChallengeIntroParameters(std::string headerKey, std::string subHeaderKey, std::string icon)
        : _headerKey(std::move(headerKey)), _subHeaderKey(std::move(subHeaderKey)), _icon(std::move(icon)) {}

    const std::string& headerKey() const { return _headerKey; }
    const std::string& subHeaderKey() const { return _subHeaderKey; }
    const std::string& icon() const { return _icon; }

private:
    std::string _headerKey;
    std::string _subHeaderKey;
    std::string _icon;
};

} // namespace Vellgate::Run
