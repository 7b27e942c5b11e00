#pragma once
// IStorage over a directory of the safe file system; subclasses choose the
// payload codec. Every error of the file layer and of the codec reaches the
// caller unchanged. A null directory is ArgumentNullError "directory".

#include "persistence/storage/IStorage.h"

#include <memory>

namespace Engine {
class Stream;
}

namespace Vellgate::Persistence::Storage {

class IDirectory;

class BaseFileStorage : public IStorage {
public:
    explicit BaseFileStorage(std::shared_ptr<IDirectory> directory);

    void Save(std::string_view name, const Engine::TypeInfo& type, const void* obj) override;
    void Load(const Engine::TypeInfo& type, std::string_view name, void* target) override;
    bool ItemExists(std::string_view name) override;
    void Delete(std::string_view name) override;
    bool Revert(std::string_view name) override;

protected:
    virtual void WriteObject(const Engine::TypeInfo& type, const void* obj, Engine::Stream& outputStream) = 0;
    virtual void ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream) = 0;

private:
    std::shared_ptr<IDirectory> _directory;
};

} // namespace Vellgate::Persistence::Storage
