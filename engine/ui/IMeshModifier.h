#pragma once
// A component that rewrites the mesh of the graphic on its object each time
// the graphic rebuilds it (after the graphic's own vertices, in component
// order).

namespace Engine {

class VertexHelper;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

} // namespace Engine
