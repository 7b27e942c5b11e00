#pragma once
// The in-run screen's least HUD until the normal-run HUD exists: three
// labels at the top of the screen, score, distance and coins, read from
// the run each frame and rewritten only when a value changed. Once the run
// is over it turns into the run's summary (the same three values and
// "Run over - Enter for the menu") until Dismiss.
//
// One kept across scene loads (Ensure makes it on a screen-space canvas,
// in the content's font "Fonts/DejaVuSans.ttf" when the content has it; a
// HUD without a font lays out nothing).
//
// Fails: never throws; without bound values the labels keep their text.

#include "engine/scene/Behaviour.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Font;
class Label;
} // namespace Engine

namespace Vellgate::UI::Run {

class RunHud : public Engine::Behaviour {
public:
    using Value = std::function<int()>;
    static constexpr const char* FontPath = "Fonts/DejaVuSans.ttf";
    static constexpr const char* SummaryTitle = "Run over - Enter for the menu";

    // The HUD there is, or a new one kept across loads.
    static RunHud* Ensure();

    // Shows the running values.
    void Bind(Value score, Value distance, Value coins);
    // Keeps the last values as the run's summary.
    void ShowSummary();
    // Hides the HUD (the summary dismissed, or the run left).
    void Dismiss();
    bool summaryShown() const { return _summary; }
    bool shown() const;

    const std::string& scoreText() const;
    const std::string& distanceText() const;
    const std::string& coinsText() const;
    const std::string& titleText() const;

protected:
    void LateUpdate() override;

private:
    void Build(const std::shared_ptr<Engine::Font>& font);
    void Refresh();

    std::array<Engine::Label*, 4> _labels{};
    std::array<Value, 3> _values;
    std::array<int, 3> _shown{{-1, -1, -1}};
    bool _summary = false;
};

} // namespace Vellgate::UI::Run
