/*
 * Clips each read to the bytes that remain and advances by the count delivered; ReadRest and the
 * default LoadFile build on that and give nothing after a short read.
 */
#include "engine/files/file_source.h"

size_t FileHandle::Read(std::span<uint8_t> into)
{
    const size_t wanted = std::min(into.size(), Remaining());
    const size_t count = wanted > 0 ? ReadNext(into.first(wanted)) : 0;
    position += count;
    return count;
}

std::optional<FileData> FileHandle::ReadRest()
{
    FileData data(Remaining());
    if (Read(data.Bytes()) != data.Bytes().size())
        return std::nullopt;
    return data;
}

std::optional<FileData> CFileSource::LoadFile(std::u16string_view name)
{
    const auto file = Open(name);
    return file ? file->ReadRest() : std::nullopt;
}
