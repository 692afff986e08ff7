#pragma once

#include "engine/base/buffer.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

// A whole file in memory. Two zero bytes follow it, so that text of either width is terminated.
class FileData {
public:
    explicit FileData(size_t size) : buffer(size + Terminator) {}

    std::span<uint8_t> Bytes() { return {buffer.data(), buffer.size() - Terminator}; }
    std::span<const uint8_t> Bytes() const { return {buffer.data(), buffer.size() - Terminator}; }

    // Up to the first zero byte.
    std::string_view Text() const { return reinterpret_cast<const char*>(buffer.data()); }

private:
    static constexpr size_t Terminator = 2;

    Buffer<uint8_t> buffer;
};

// An open file, read from front to back. It closes itself, and must not outlive its source.
class FileHandle : public Pooled {
public:
    // No file of the game comes near this. A size beyond it is damage, not a reason to run out of memory.
    static constexpr size_t MaxSize = 64 << 20;

    explicit FileHandle(size_t fileSize) : size(fileSize) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    virtual ~FileHandle() = default;

    size_t Size() const { return size; }

    // Returns how many bytes were read: fewer than asked at the end of the file, or when it is damaged.
    size_t Read(std::span<uint8_t> into);
    // All that has not been read yet, or nothing when the file is damaged.
    std::optional<FileData> ReadRest();

protected:
    size_t Remaining() const { return size - position; }

private:
    // Never asked for more than remains.
    virtual size_t ReadNext(std::span<uint8_t> into) = 0;

    size_t position = 0;
    size_t size;
};

// A place where files are found. Every failure is quiet.
class CFileSource : public Pooled {
public:
    virtual ~CFileSource() = default;

    virtual std::unique_ptr<FileHandle> Open(std::u16string_view name) = 0;
    virtual std::optional<FileData> LoadFile(std::u16string_view name);
};
