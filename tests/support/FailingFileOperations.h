#pragma once
// The operations an atomic save must not assume away (fsync of the file,
// rename, fsync of the folder), failing the n-th of them, counted from 1
// (0: none fails). FailFromNow(n) fails the n-th from now and every one
// after it, as in a process that died there.

#include "engine/base/Errors.h"
#include "persistence/storage/FileOperations.h"

#include <string>

namespace TestSupport {

class FailingFileOperations final : public Vellgate::Persistence::Storage::FileOperations {
public:
    explicit FailingFileOperations(int failAt = 0) : _failAt(failAt) {}
    void SyncFile(Engine::FileStream& file) override {
        Step("sync");
        FileOperations::SyncFile(file);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Step("rename");
        FileOperations::Rename(from, to);
    }
    void SyncFolder(const std::string& folder) override {
        Step("sync folder");
        FileOperations::SyncFolder(folder);
    }
    int count() const { return _count; }
    void FailFromNow(int nth) {
        _failAt = _count + nth;
        _keepFailing = true;
    }
    void Heal() {
        _failAt = 0;
        _keepFailing = false;
    }

private:
    void Step(const char* what) {
        ++_count;
        if (_failAt != 0 && (_count == _failAt || (_keepFailing && _count > _failAt)))
            throw Engine::IOError(std::string("injected failure of ") + what);
    }
    int _failAt;
    bool _keepFailing = false;
    int _count = 0;
};

} // namespace TestSupport
