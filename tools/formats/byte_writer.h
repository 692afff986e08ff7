/*
 * Collects bytes in memory for the file formats. Numbers pass through Field, which fixes the byte
 * order, and text and nested writers go through Append. The writing methods return the writer
 * itself, so that calls can be chained in the order of the file's layout.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

// Builds a binary file from little-endian fields. Signed values are written in two's complement.
class ByteWriter {
public:
    // Wider values are cut to their low bytes without an error: U8(300) writes 44, and U16(-2)
    // writes FE FF.
    ByteWriter& U8(int64_t value) { return Field(static_cast<uint64_t>(value), 1); }
    ByteWriter& U16(int64_t value) { return Field(static_cast<uint64_t>(value), 2); }
    ByteWriter& U32(int64_t value) { return Field(static_cast<uint64_t>(value), 4); }
    ByteWriter& F32(float value) { return Field(std::bit_cast<uint32_t>(value), 4); }
    ByteWriter& F64(double value) { return Field(std::bit_cast<uint64_t>(value), 8); }

    // The span must not view this writer's own bytes, since growing the vector may move them.
    ByteWriter& Append(std::span<const uint8_t> more)
    {
        for (const uint8_t byte : more)
            bytes.push_back(byte);
        return *this;
    }

    ByteWriter& Zeros(size_t count)
    {
        bytes.resize(bytes.size() + count);
        return *this;
    }

    // Without a terminator.
    ByteWriter& Text(std::string_view text) { return Append(ToBytes(text)); }

    // Cut or padded with zeros to `size` bytes.
    ByteWriter& Text(std::string_view text, size_t size)
    {
        // Cutting first keeps the subtraction below from wrapping. With a size of 5, `abc` gets
        // two zeros; a text that fills the size has no terminator.
        text = text.substr(0, size);
        return Text(text).Zeros(size - text.size());
    }

    // A tag, the body's size and the body.
    ByteWriter& Chunk(std::string_view tag, const ByteWriter& body)
    {
        // The size covers the body alone, not the tag or itself: a 6-byte body under a 4-byte tag
        // is stored as 6 and adds 14 bytes. No padding follows.
        return Text(tag).Field(body.Size(), 4).Append(body.Result());
    }

    size_t Size() const { return bytes.size(); }
    // The reference lasts only as long as the writer, so copy the bytes to keep them.
    const Bytes& Result() const { return bytes; }

private:
    // Writes the lowest byte first: 0x12345678 in 4 bytes becomes 78 56 34 12. The size may be at
    // most 8, the bytes in the value.
    ByteWriter& Field(uint64_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
        return *this;
    }

    Bytes bytes;
};
