#pragma once
// Marks a file-system root.

namespace Vellgate::Persistence::Storage {

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
};

} // namespace Vellgate::Persistence::Storage
