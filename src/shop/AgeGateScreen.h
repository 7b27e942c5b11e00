#pragma once
// The screen that asks the player's age: the ages 3 to 110 in a list; its
// confirm button is enabled once an age is chosen and hands it to the age
// gate. Showing it again clears the choice.

#include "ui/core/Screen.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {
class IAgeGate;
}

namespace Vellgate::Shop {

class AgeGateScreen : public UI::Core::Screen {
public:
    static constexpr int MinimumAge = 3;
    static constexpr int MaximumAge = 110;

    explicit AgeGateScreen(std::shared_ptr<Online::IAgeGate> ageGate);

    std::vector<int> ages() const;
    // An age outside the list chooses nothing.
    void SelectAge(int age);
    std::optional<int> selectedAge() const { return _selectedAge; }
    bool confirmEnabled() const { return _selectedAge.has_value(); }
    // Does nothing while the button is disabled.
    void Confirm();

    static void Reflect(Engine::TypeBuilder<AgeGateScreen>& t);

protected:
    void Showing() override { _selectedAge.reset(); }

private:
    std::shared_ptr<Online::IAgeGate> _ageGate;
    std::optional<int> _selectedAge;
};

} // namespace Vellgate::Shop
