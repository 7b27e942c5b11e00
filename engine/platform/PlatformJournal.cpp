#include "engine/platform/PlatformJournal.h"

#include "engine/base/Errors.h"

namespace Engine {

void PlatformJournal::Record(std::string name, std::vector<std::string> arguments) {
    PlatformCall call;
    call.name = std::move(name);
    call.values.assign(arguments.begin(), arguments.end());
    call.arguments = std::move(arguments);
    Append(std::move(call));
}

void PlatformJournal::RecordValues(std::string name, std::vector<PlatformValue> values) {
    PlatformCall call;
    call.name = std::move(name);
    call.arguments.reserve(values.size());
    for (const PlatformValue& value : values)
        call.arguments.push_back(value.Text());
    call.values = std::move(values);
    Append(std::move(call));
}

void PlatformJournal::Append(PlatformCall call) {
    // The frame source is the main thread's; it is read outside the lock.
    std::function<std::int64_t()> source;
    {
        std::lock_guard lock(_mutex);
        call.onMainThread = std::this_thread::get_id() == _mainThread;
        if (call.onMainThread) source = _frameSource;
    }
    if (source) _lastMainFrame = source();
    call.frame = _lastMainFrame;
    std::lock_guard lock(_mutex);
    call.seq = _nextSeq++;
    if (_stream) {
        *_stream << call.JsonLine() << '\n';
        _stream->flush();
    }
    _calls.push_back(std::move(call));
}

void PlatformJournal::SetFrameSource(std::function<std::int64_t()> frame) {
    std::lock_guard lock(_mutex);
    _frameSource = std::move(frame);
}

void PlatformJournal::SetMainThread(std::thread::id thread) {
    std::lock_guard lock(_mutex);
    _mainThread = thread;
}

void PlatformJournal::StreamTo(const std::filesystem::path& file) {
    auto stream = std::make_unique<std::ofstream>(file, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!*stream) throw IOError("Cannot open the journal file " + file.string() + ".");
    std::lock_guard lock(_mutex);
    for (const PlatformCall& call : _calls)
        *stream << call.JsonLine() << '\n';
    stream->flush();
    _stream = std::move(stream);
}

std::vector<PlatformCall> PlatformJournal::calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<PlatformCall> PlatformJournal::CallsOf(std::string_view provider) const {
    std::lock_guard lock(_mutex);
    std::vector<PlatformCall> result;
    for (const PlatformCall& call : _calls)
        if (call.provider() == provider) result.push_back(call);
    return result;
}

std::vector<std::vector<std::string>> PlatformJournal::CallsTo(std::string_view name) const {
    std::lock_guard lock(_mutex);
    std::vector<std::vector<std::string>> result;
    for (const PlatformCall& call : _calls)
        if (call.name == name) result.push_back(call.arguments);
    return result;
}

std::size_t PlatformJournal::Count(std::string_view name) const {
    std::lock_guard lock(_mutex);
    std::size_t n = 0;
    for (const PlatformCall& call : _calls)
        if (call.name == name) ++n;
    return n;
}

std::string PlatformJournal::Describe() const {
    std::lock_guard lock(_mutex);
    std::string text;
    for (const PlatformCall& call : _calls) {
        text += call.name + "(";
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            if (i > 0) text += ", ";
            text += call.arguments[i];
        }
        text += ")\n";
    }
    return text;
}

void PlatformJournal::Clear() {
    std::lock_guard lock(_mutex);
    _calls.clear();
}

} // namespace Engine
