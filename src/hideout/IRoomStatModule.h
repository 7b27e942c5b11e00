#pragma once
// One stat line of the room upgrade popup: its icon, the text key of its
// title, a value per level as shown, and at the maximum level a fixed value
// (none when the line shows its level's value) under its own title key
// (empty: the title's, its line breaks shown as blanks). The popup looks
// the keys up.

#include <optional>
#include <string>

namespace Vellgate::Hideout {

class IRoomStatModule {
public:
    virtual ~IRoomStatModule() = default;
    virtual const std::string& sprite() const = 0;
    virtual const std::string& title() const = 0;
    virtual const std::string& maxLevelTitle() const = 0;
    virtual const std::optional<std::string>& maxLevelValue() const = 0;
    virtual std::string GetFormattedValue(int level) const = 0;
};

} // namespace Vellgate::Hideout
