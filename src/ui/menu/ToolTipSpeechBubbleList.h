#pragma once
// A tooltip bubble that lists rows, each an icon and a text (the season
// pass's loot packs and vaults). Least form: SetRows keeps the rows and
// writes them into copies of the row template under the row container
// (the template's first image and first label), made anew at each call.
// It opens and closes as the text bubble does (its animator, the running
// fade ignoring a second request, the next touch closing it), without a
// text provider or events.

#include "ui/menu/ToolTipSpeechBubbleBase.h"

#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class SceneObject;
} // namespace Engine

namespace Vellgate::UI::Menu {

class ToolTipSpeechBubbleAnimator;

class ToolTipSpeechBubbleList : public ToolTipSpeechBubbleBase {
public:
    struct Row {
        std::string icon;
        std::string text;
        bool operator==(const Row&) const = default;
    };

    ToolTipSpeechBubbleList() = default;
    // A copy (an instantiated template) takes the designer data only.
    ToolTipSpeechBubbleList(const ToolTipSpeechBubbleList& other)
        : ToolTipSpeechBubbleBase(other), _animator(other._animator), _rowTemplate(other._rowTemplate),
          _rowContainer(other._rowContainer) {}

    // Designer data.
    ToolTipSpeechBubbleAnimator* _animator = nullptr;
    Engine::SceneObject* _rowTemplate = nullptr;
    Engine::SceneObject* _rowContainer = nullptr;

    void Show() override;
    void Hide(bool instant) override;
    void SetRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return _rows; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ToolTipSpeechBubbleList>& t);

protected:
    bool HidesAtCreation() const override { return _animator != nullptr; }

private:
    std::vector<Row> _rows;
    std::vector<Engine::SceneObject*> _rowObjects;
};

} // namespace Vellgate::UI::Menu
