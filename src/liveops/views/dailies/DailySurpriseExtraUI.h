#pragma once
// The extra view a daily surprise may bring into its presentation popup
// (the reward's extraUnlockUI template). The popup runs Init once it is
// placed and Terminate before it removes it; both do nothing in the base.
//
// DailySurpriseExtraUICharacter shows the crew character _character: its
// UI model in _renderedImage with _transformSetup, in its still idle pose;
// Terminate clears the image. The crew comes from InitializeType; without
// it, or a character the crew does not know, nothing is shown.

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "ui/presentation/TransformSetup.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew {
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::LiveOps::Views::Dailies {

class DailySurpriseExtraUIBase : public Engine::Behaviour {
public:
    virtual void Init() {}
    virtual void Terminate() {}

    static void Reflect(Engine::TypeBuilder<DailySurpriseExtraUIBase>& t);
};

class DailySurpriseExtraUICharacter final : public DailySurpriseExtraUIBase {
public:
    DailySurpriseExtraUICharacter() = default;
    DailySurpriseExtraUICharacter(const DailySurpriseExtraUICharacter& other) = default;

    // Designer data.
    UI::Presentation::RenderedImage* _renderedImage = nullptr;
    Crew::CharacterParameters* _character = nullptr;
    UI::Presentation::TransformSetup _transformSetup;

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataServiceProvider);
    static void ResetTypeForTests();

    void Init() override;
    void Terminate() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailySurpriseExtraUICharacter>& t);
};

} // namespace Vellgate::LiveOps::Views::Dailies
