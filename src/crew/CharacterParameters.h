#pragma once
// The designer data of one crew character. Least form: its id (the asset
// name) and display name; the crew issue adds the character's
// presentation, levels and rewards.

#include <string>

namespace Vellgate::Crew {

class CharacterParameters {
public:
    // Plain text, not a localization key.
    std::string _displayName;

    const std::string& id() const { return _name; }
    const std::string& displayName() const { return _displayName; }
    void setName(std::string value) { _name = std::move(value); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterParameters").Field("_displayName", &CharacterParameters::_displayName);
    }

private:
    std::string _name;
};

} // namespace Vellgate::Crew
