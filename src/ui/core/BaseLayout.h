#pragma once
// The base of the layout components: keeps the filtered child list (reused
// between placements), the align mode, the size-to-content and reverse
// flags and the calculated size, and runs the placement (Align_Internal)
// when enabled in mode WhenEnabled, once at start unless Off (so a
// WhenEnabled layout places twice on its first enabling), every frame in
// EveryFrame, after the frame updates in EveryLateFrame, and on Align().
//
// Position writes go through SetAnchoredPosition, which skips a move of
// less than 0.01 on both axes, so a layout that aligns every frame writes
// nothing while nothing moves. Nothing here throws.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/AlignMode.h"

#include <vector>

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class BaseLayout : public Engine::Behaviour {
public:
    AlignMode mode = AlignMode::Off;
    bool _showUpdateWarning = true;
    bool _setSizeToContent = false;
    bool _reverse = false;

    void Align() { Align_Internal(); }
    float calculatedWidth() const { return _calculatedWidth; }
    float calculatedHeight() const { return _calculatedHeight; }

    static void SetAnchoredPosition(Engine::RectTransform& rect, Engine::Vector2 position);

    static void Reflect(Engine::TypeBuilder<BaseLayout>& t);

protected:
    BaseLayout() = default;
    BaseLayout(const BaseLayout& other);

    virtual void Align_Internal() {}
    Engine::RectTransform& rect();
    // Stores value and places again when it changed.
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Align_Internal();
    }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    std::vector<Engine::RectTransform*> _children;
    float _calculatedHeight = 0.0f;
    float _calculatedWidth = 0.0f;

private:
    Engine::RectTransform* _rect = nullptr;
};

} // namespace Vellgate::UI::Core
