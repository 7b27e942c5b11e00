#pragma once
// Preference text held in memory, for tests and for runs that must leave no
// file behind. setFailWrites(true) makes every Write throw IOError, to test
// callers' handling of a failed save.

#include "engine/prefs/IPrefsStorage.h"

namespace Engine {

class MemoryPrefsStorage : public IPrefsStorage {
public:
    MemoryPrefsStorage() = default;
    explicit MemoryPrefsStorage(std::string text) : _text(std::move(text)) {}

    std::optional<std::string> Read() override { return _text; }
    void Write(const std::string& text) override;
    std::string describe() const override { return "memory"; }

    const std::optional<std::string>& text() const { return _text; }
    void setText(std::optional<std::string> value) { _text = std::move(value); }
    void setFailWrites(bool value) { _failWrites = value; }
    int writeCount() const { return _writeCount; }

private:
    std::optional<std::string> _text;
    bool _failWrites = false;
    int _writeCount = 0;
};

} // namespace Engine
