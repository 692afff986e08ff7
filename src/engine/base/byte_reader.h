#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

// Reads the little-endian fields of a binary file. A read past the end yields zeros or nothing and marks the reader as
// failed for good, so a loader may read a whole header and ask once.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> file) : bytes(file) {}

    uint8_t U8() { return static_cast<uint8_t>(Unsigned(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Unsigned(4)); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64() { return std::bit_cast<double>(Unsigned(8)); }

    std::span<const uint8_t> Bytes(size_t count)
    {
        if (!Require(count <= Remaining()))
            return {};
        position += count;
        return bytes.subspan(position - count, count);
    }

    // A text field of `size` bytes, up to its first zero.
    std::string_view Text(size_t size)
    {
        const auto field = Bytes(size);
        const std::string_view text(reinterpret_cast<const char*>(field.data()), field.size());
        return text.substr(0, text.find('\0'));
    }

    void Skip(size_t count) { Bytes(count); }

    void Seek(size_t offset)
    {
        if (Require(offset <= bytes.size()))
            position = offset;
    }

    // For the loader's own checks: fails the reader unless the condition holds. Returns whether all is still well.
    bool Require(bool condition)
    {
        failed = failed || !condition;
        return !failed;
    }

    // Checks a count from the file against what is left of it, before anything of that size is allocated.
    bool RequireRecords(int64_t count, size_t recordSize)
    {
        return Require(count >= 0 && static_cast<uint64_t>(count) <= Remaining() / recordSize);
    }

    bool Failed() const { return failed; }
    size_t Remaining() const { return bytes.size() - position; }

private:
    uint64_t Unsigned(size_t size)
    {
        uint64_t value = 0;
        int shift = 0;
        for (const uint8_t byte : Bytes(size)) {
            value |= uint64_t{byte} << shift;
            shift += 8;
        }
        return value;
    }

    std::span<const uint8_t> bytes;
    size_t position = 0;
    bool failed = false;
};
