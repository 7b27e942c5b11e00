#pragma once
// The screen shown during a run (each game mode has one). Least form: other
// subsystems only recognise it by type.

namespace Vellgate::UI::Run {

class IIngameScreen {
public:
    virtual ~IIngameScreen() = default;
};

} // namespace Vellgate::UI::Run
