#pragma once
// The chasing guard as the intro chunk directs it: each call goes straight
// to the guard. The guard must outlive the adapter.

#include "level/chunks/IIntroGuard.h"

namespace Vellgate::Run::Guard {

class CharacterFollowerGuard;

class CharacterFollowerGuardIntro final : public Vellgate::Level::IIntroGuard {
public:
    explicit CharacterFollowerGuardIntro(CharacterFollowerGuard& guard) : _guard(&guard) {}

    void StartIntroSequence() override;
    void ToggleVisuals(bool show) override;
    void DisableGuard() override;
    void BeginFollow() override;

private:
    CharacterFollowerGuard* _guard;
};

} // namespace Vellgate::Run::Guard
