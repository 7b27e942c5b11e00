#pragma once
// The record of every call the platform stand-ins (SDKs, clipboard, open
// URL) received, in the order they arrived. Tests and the headless game read
// it to see what the game asked of the platform. Stand-ins answer from
// worker threads too, so recording and reading are safe from any thread;
// reads return copies.
//
// Each call is stamped with its place (seq, from 1), the frame and the
// thread: the main thread is the one that made the journal (or called
// SetMainThread). The frame is read from the frame source on the main
// thread only; a worker's call carries the frame the main thread recorded
// last, so nothing reads the frame loop off its thread.
//
// StreamTo writes every call, those already recorded first, as one JSON
// line to a file (PlatformCall::JsonLine), flushed line by line, until the
// journal is destroyed. Fails: IOError when the file cannot be opened.

#include "engine/platform/PlatformCall.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {

class PlatformJournal {
public:
    PlatformJournal() : _mainThread(std::this_thread::get_id()) {}

    void Record(std::string name, std::vector<std::string> arguments = {});
    void RecordValues(std::string name, std::vector<PlatformValue> values);

    void SetFrameSource(std::function<std::int64_t()> frame);
    void SetMainThread(std::thread::id thread);
    void StreamTo(const std::filesystem::path& file);

    std::vector<PlatformCall> calls() const;
    // The calls of one provider ("EventSdk"), oldest first.
    std::vector<PlatformCall> CallsOf(std::string_view provider) const;
    // The arguments of every call with that name, oldest first.
    std::vector<std::vector<std::string>> CallsTo(std::string_view name) const;
    std::size_t Count(std::string_view name) const;
    // "name(arg, arg)" per call, one per line; for test failure messages.
    std::string Describe() const;
    void Clear();

private:
    void Append(PlatformCall call);

    mutable std::mutex _mutex;
    std::vector<PlatformCall> _calls;
    std::int64_t _nextSeq = 1;
    std::thread::id _mainThread;
    std::function<std::int64_t()> _frameSource;
    std::atomic<std::int64_t> _lastMainFrame{0};
    std::unique_ptr<std::ofstream> _stream;
};

} // namespace Engine
