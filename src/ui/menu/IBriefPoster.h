#pragma once
// Short floating messages (briefs) that rise and fade at a point of the
// screen without blocking input. Least form: the interface the UI root's
// briefPoster is read as; no poster implements it yet (the main-menu issue
// brings the poster and its binding).

#include "engine/base/Math.h"

#include <optional>
#include <string>

namespace Vellgate::UI::Menu {

class IBriefPoster {
public:
    virtual ~IBriefPoster() = default;
    // sourceKey tells callers apart (one brief per source at a time).
    virtual void ShowBrief(const std::string& briefText, int sourceKey, std::optional<Engine::Vector2> position,
                           std::optional<int> size) = 0;
};

} // namespace Vellgate::UI::Menu
