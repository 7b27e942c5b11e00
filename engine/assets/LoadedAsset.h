#pragma once
// A data asset as the loader holds it: the object and its registered type.

#include <memory>

namespace Engine {

class TypeInfo;

struct LoadedAsset {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> object;

    explicit operator bool() const { return object != nullptr; }
};

} // namespace Engine
