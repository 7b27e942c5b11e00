#pragma once
// A tooltip bubble that lists rows, each an icon and a text (the season
// pass's loot packs and vaults). Least form: SetRows keeps the rows and
// writes them into copies of the row template under the row container
// (the template's first image and first label), made anew at each call;
// opening and closing are the speech bubble's.

#include "ui/menu/ToolTipSpeechBubble.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vellgate::UI::Menu {

class ToolTipSpeechBubbleList : public ToolTipSpeechBubble {
public:
    struct Row {
        std::string icon;
        std::string text;
        bool operator==(const Row&) const = default;
    };

    ToolTipSpeechBubbleList() = default;
    // A copy (an instantiated template) takes the designer data only.
    ToolTipSpeechBubbleList(const ToolTipSpeechBubbleList& other)
        : ToolTipSpeechBubble(other), _rowTemplate(other._rowTemplate), _rowContainer(other._rowContainer) {}

    // Designer data.
    Engine::SceneObject* _rowTemplate = nullptr;
    Engine::SceneObject* _rowContainer = nullptr;

    void SetRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return _rows; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ToolTipSpeechBubbleList>& t);

private:
    std::vector<Row> _rows;
    std::vector<Engine::SceneObject*> _rowObjects;
};

} // namespace Vellgate::UI::Menu
