#include "shop/AgeGateScreen.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IAgeGate.h"

namespace Vellgate::Shop {

AgeGateScreen::AgeGateScreen(std::shared_ptr<Online::IAgeGate> ageGate) : _ageGate(std::move(ageGate)) {
    if (!_ageGate) throw Engine::ArgumentNullError("ageGate");
}

std::vector<int> AgeGateScreen::ages() const {
    std::vector<int> list;
    for (int age = MinimumAge; age <= MaximumAge; ++age) list.push_back(age);
    return list;
}

void AgeGateScreen::SelectAge(int age) {
    if (age < MinimumAge || age > MaximumAge) return;
    _selectedAge = age;
}

void AgeGateScreen::Confirm() {
    if (!confirmEnabled()) return;
    _ageGate->SetUserAge(*_selectedAge);
}

void AgeGateScreen::Reflect(Engine::TypeBuilder<AgeGateScreen>& t) { t.Name("AgeGateScreen").Base<UI::Core::Screen>(); }

} // namespace Vellgate::Shop
