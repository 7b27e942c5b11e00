#pragma once
// The note shown in place of the level-up button while the workshop room's
// level is below the next tier's: "PowerUpRequireRoomUpgrade" with the
// upgrade's title, beside the room's model.

#include "engine/scene/Behaviour.h"
#include "ui/presentation/TemplateTransformSetup.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
class StringIDKey;
} // namespace Vellgate::Localization
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu::Workshop {

class WorkshopRequireRoomUpgradeElement : public Engine::Behaviour {
public:
    static constexpr const char* NoteKey = "PowerUpRequireRoomUpgrade";

    WorkshopRequireRoomUpgradeElement() = default;
    WorkshopRequireRoomUpgradeElement(const WorkshopRequireRoomUpgradeElement& other)
        : Engine::Behaviour(other), _requireRoomUpgradeLabel(other._requireRoomUpgradeLabel),
          _modelRenderer(other._modelRenderer), _modelSetup(other._modelSetup) {}

    // Designer data.
    Engine::Label* _requireRoomUpgradeLabel = nullptr;
    Presentation::RenderedImage* _modelRenderer = nullptr;
    Presentation::TemplateTransformSetup _modelSetup;

    // Keeps the strings and hides.
    void Init(const Localization::IStrings& strings);
    void Show(const Localization::StringIDKey& titleKey);
    void Hide();
    void Showing();
    void Hid();
    bool shown() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WorkshopRequireRoomUpgradeElement>& t);

private:
    const Localization::IStrings* _strings = nullptr;
};

} // namespace Vellgate::UI::Menu::Workshop
