/*
 * Cuts a message of arbitrary length into 64-byte blocks, feeds them to the derived class's
 * Compress, and pads and serialises the result when the message ends. Public calls check disposal
 * and ranges, then go through Update and Finish. Two flags carry the state between calls: _started
 * means a message is open, _finalized means _digest may be read. The chaining state is set up
 * lazily, so the first bytes after a finish or Initialize open a new message.
 */
#include "engine/base/HashAlgorithm.h"

#include "engine/base/Errors.h"
#include "engine/base/Stream.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine {

namespace {

constexpr const char* BoundsMessage =
    "Offset and length were out of bounds for the array or count is greater than the number of elements "
    "from index to the end of the source collection.";

void CheckRange(std::size_t size, std::size_t offset, std::size_t count) {
    // Subtracting instead of adding offset and count keeps a huge count from wrapping round. With
    // size 10 and offset 4, a count of 7 exceeds the remaining 6 and throws.
    if (offset > size || count > size - offset) throw ArgumentError(BoundsMessage);
}

} // namespace

HashAlgorithm::~HashAlgorithm() = default;

// Nothing clears this flag again; Initialize checks it first and throws.
void HashAlgorithm::Dispose() { _disposed = true; }

void HashAlgorithm::ThrowIfDisposed() const {
    if (_disposed) throw ObjectDisposedError(_objectName);
}

// Only the flags change here. Reset runs later, from BeginIfNeeded, and the old digest bytes stay
// in place but hash() refuses to return them.
void HashAlgorithm::Initialize() {
    ThrowIfDisposed();
    _started = false;
    _finalized = false;
}

void HashAlgorithm::BeginIfNeeded() {
    if (_started) return;
    Reset();
    _length = 0;
    _buffered = 0;
    _started = true;
    _finalized = false;
}

// On return _buffered is below BlockBytes, which Finish relies on when it appends the padding byte
// without checking for room.
void HashAlgorithm::Update(const std::uint8_t* data, std::size_t count) {
    BeginIfNeeded();
    // An empty span may carry no pointer at all.
    if (count == 0) return;
    _length += count;
    // Bytes left from an earlier call come first in the message, so they must be completed to a
    // block before data is compressed directly.
    if (_buffered > 0) {
        const std::size_t take = std::min(count, BlockBytes - _buffered);
        std::memcpy(_block + _buffered, data, take);
        _buffered += take;
        data += take;
        count -= take;
        if (_buffered < BlockBytes) return;
        Compress(_block);
        _buffered = 0;
    }
    for (; count >= BlockBytes; data += BlockBytes, count -= BlockBytes)
        Compress(data);
    if (count > 0) std::memcpy(_block, data, count);
    _buffered = count;
}

void HashAlgorithm::Finish() {
    BeginIfNeeded();
    // A one bit, zeros up to the last eight bytes of a block, then the
    // message's length in bits.
    const std::uint64_t bits = _length * 8;
    _block[_buffered++] = 0x80;
    // The length needs eight free bytes. With 55 bytes buffered the marker makes 56 and one block
    // suffices; with 56 it makes 57, so this block is zero-filled and a second one carries the
    // length.
    if (_buffered > BlockBytes - 8) {
        std::memset(_block + _buffered, 0, BlockBytes - _buffered);
        Compress(_block);
        _buffered = 0;
    }
    std::memset(_block + _buffered, 0, BlockBytes - 8 - _buffered);
    for (int i = 0; i < 8; ++i)
        _block[BlockBytes - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Compress(_block);
    _buffered = 0;
    // Each state word is written high byte first: i = 0 shifts by 24, i = 3 by 0, and i = 4 moves
    // on to the next word.
    for (std::size_t i = 0; i < hashSizeBytes(); ++i)
        _digest[i] = static_cast<std::uint8_t>(_state[i / 4] >> (24 - 8 * (i % 4)));
    _started = false;
    _finalized = true;
}

std::size_t HashAlgorithm::TransformBlock(std::span<const std::uint8_t> input, std::size_t inputOffset,
                                          std::size_t inputCount, std::span<std::uint8_t> output,
                                          std::size_t outputOffset) {
    ThrowIfDisposed();
    CheckRange(input.size(), inputOffset, inputCount);
    if (!output.empty()) CheckRange(output.size(), outputOffset, inputCount);
    // Both ranges are checked before this, so a rejected call leaves the message unchanged.
    // Hashing also precedes the copy, because output may overlap input and overwrite it.
    Update(input.data() + inputOffset, inputCount);
    if (!output.empty() && (output.data() + outputOffset != input.data() + inputOffset))
        std::memmove(output.data() + outputOffset, input.data() + inputOffset, inputCount);
    return inputCount;
}

void HashAlgorithm::TransformBlock(std::span<const std::uint8_t> data) {
    ThrowIfDisposed();
    Update(data.data(), data.size());
}

std::vector<std::uint8_t> HashAlgorithm::TransformFinalBlock(std::span<const std::uint8_t> input,
                                                             std::size_t inputOffset, std::size_t inputCount) {
    ThrowIfDisposed();
    CheckRange(input.size(), inputOffset, inputCount);
    Update(input.data() + inputOffset, inputCount);
    Finish();
    return std::vector<std::uint8_t>(input.begin() + static_cast<std::ptrdiff_t>(inputOffset),
                                     input.begin() + static_cast<std::ptrdiff_t>(inputOffset + inputCount));
}

void HashAlgorithm::TransformFinalBlock(std::span<const std::uint8_t> data) {
    ThrowIfDisposed();
    Update(data.data(), data.size());
    Finish();
}

std::span<const std::uint8_t> HashAlgorithm::hash() const {
    ThrowIfDisposed();
    if (!_finalized) throw InvalidOperationError("Hash must be finalized before the hash value is retrieved.");
    return {_digest, hashSizeBytes()};
}

std::vector<std::uint8_t> HashAlgorithm::ComputeHash(std::span<const std::uint8_t> data) {
    TransformFinalBlock(data);
    auto h = hash();
    return {h.begin(), h.end()};
}

std::vector<std::uint8_t> HashAlgorithm::ComputeHash(std::span<const std::uint8_t> data, std::size_t offset,
                                                     std::size_t count) {
    ThrowIfDisposed();
    // Must precede subspan, which has undefined behaviour when out of range.
    CheckRange(data.size(), offset, count);
    return ComputeHash(data.subspan(offset, count));
}

std::vector<std::uint8_t> HashAlgorithm::ComputeHash(Stream& stream) {
    ThrowIfDisposed();
    std::array<std::uint8_t, 4096> chunk;
    for (;;) {
        std::size_t n = stream.Read(chunk);
        if (n == 0) break;
        Update(chunk.data(), n);
    }
    // The bytes are already in the running message, so an empty final block only finishes it.
    return ComputeHash(std::span<const std::uint8_t>{});
}

} // namespace Engine
