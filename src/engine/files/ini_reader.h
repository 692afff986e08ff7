#pragma once

#include "engine/files/def_file.h"

// Reads settings and layouts: open a file, select a section, ask for its values. The caller gives no default; what is
// missing reads as `Missing` or as an empty text.
class CIniReader : public Pooled {
public:
    static constexpr int32_t Missing = -9999;
    static constexpr std::string_view NotAString = "-9999";

    // False when the file doesn't exist. A second file adds to the first, unless Reset came between.
    bool Open(std::string_view fileName) { return file.LoadA(fileName); }
    void Reset() { *this = {}; }
    void AddConstant(std::string_view name, int32_t value) { file.AddConstant(name, value); }

    bool SelectSection(std::string_view name);
    int32_t InstanceCount() const { return section ? section->instances.Count() : 0; }

    int32_t GetInt(int32_t instance, std::string_view key, int32_t valueIndex = 0) const;
    // `NotAString` for a value of another type. The text lives until the reader is reset.
    std::string_view GetString(int32_t instance, std::string_view key, int32_t valueIndex = 0) const;

private:
    const DefValue* Find(int32_t instance, std::string_view key, int32_t valueIndex) const;

    CDefFile file;
    const DefSection* section = nullptr;
};
