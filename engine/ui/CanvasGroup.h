#pragma once
// Alpha and interaction switches shared by every graphic below it. Groups
// multiply down the hierarchy; a group with ignoreParentGroups stops the
// walk. A disabled group (setEnabled) applies neither its alpha nor its
// raycast switch. Alpha is kept in [0, 1]. Nothing here throws.

#include "engine/scene/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Transform;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;

    float alpha() const { return _alpha; }
    void setAlpha(float value);
    bool interactable() const { return _interactable; }
    void setInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void setIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The product of the alphas of the groups on the element and above it,
    // up to the first that ignores its parents; 1 without groups.
    static float EffectiveAlpha(const Transform* element);

    std::unique_ptr<Component> Clone() const override;
    static void Reflect(TypeBuilder<CanvasGroup>& t);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
