#pragma once
// What a character calls to announce its own changes through the
// character service's events (the service implements it).

namespace Vellgate::Crew {

struct CharacterLeveledUpEventArgs;
struct CharacterUnlockedEventArgs;

class ICharacterEventInvoker {
public:
    virtual ~ICharacterEventInvoker() = default;
    virtual void InvokeCharacterLeveledUp(const CharacterLeveledUpEventArgs& args) = 0;
    virtual void InvokeCharacterUnlocked(const CharacterUnlockedEventArgs& args) = 0;
};

} // namespace Vellgate::Crew
