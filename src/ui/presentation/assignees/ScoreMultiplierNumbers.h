#pragma once
// The meta score multiplier's level as a 3D number: a number model whose
// parts have widths of their own (the prepend part _xSpacing, the digit 1
// _oneSpacing, other digits _digitSpacing) and sit side by side centred on
// x = 0. With _spawnOnActivate it shows the saved multiplier level (without
// bonus effects) each time its object is activated, on _modelLayer.
// AnimatedHide shrinks the parts to nothing over 0.2 s and then clears
// them; DoClear clears at once.

#include "engine/reflect/Provider.h"
#include "interactables/NumberModel.h"

#include <memory>

namespace Engine {
class Sequence;
}
namespace Vellgate::Run {
class IMultiplierService;
}

namespace Vellgate::UI::Presentation {

class ScoreMultiplierNumbers final : public Interactables::NumberModel {
public:
    static constexpr float HideDuration = 0.2f;

    ScoreMultiplierNumbers();
    ScoreMultiplierNumbers(const ScoreMultiplierNumbers& other);
    ~ScoreMultiplierNumbers() override;

    // Designer data.
    bool _spawnOnActivate = false;
    int _modelLayer = 0;
    float _xSpacing = 0.6f;
    float _oneSpacing = 0.6f;

    void Spawn(int value) override;
    void DoSpawn(int number);
    // Moves the object and everything under it to _modelLayer.
    void SetLayer();
    void DoClear() { Clear(); }
    void AnimatedHide();

    static void InitializeType(Engine::Provider<Vellgate::Run::IMultiplierService> multiplierServiceProvider);
    static void ResetForTests();
    static void Reflect(Engine::TypeBuilder<ScoreMultiplierNumbers>& t);

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Engine::Sequence> _hide;
};

} // namespace Vellgate::UI::Presentation
