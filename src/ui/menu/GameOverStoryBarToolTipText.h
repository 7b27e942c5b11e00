#pragma once
// The game-over story bar's tooltip: the score still needed, formatted into
// its key's text with separators only above 9999 ("10,000", "9999").
// SetRemainingScoreNeeded stores the text; the bubble takes it at its first
// show.

#include "localization/StringIDKey.h"
#include "ui/menu/ToolTipText.h"

namespace Vellgate::UI::Menu {

class GameOverStoryBarToolTipText : public ToolTipText {
public:
    GameOverStoryBarToolTipText() = default;
    GameOverStoryBarToolTipText(const GameOverStoryBarToolTipText& other)
        : ToolTipText(other), _toolTipTextFormat(other._toolTipTextFormat) {}

    Localization::StringIDKey _toolTipTextFormat;

    void SetRemainingScoreNeeded(int remainingScoreNeeded);
    std::string GetText() override { return _text; }

    static void Reflect(Engine::TypeBuilder<GameOverStoryBarToolTipText>& t);

private:
    std::string _text;
};

} // namespace Vellgate::UI::Menu
