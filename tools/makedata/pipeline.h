#pragma once

#include "tools/makedata/source.h"

// Builds the sources below `root` whose names begin with `prefix`, side by side, and returns their files sorted by
// name. Throws a SourceError that has one line, with file and reason, for each source that is broken.
DataFiles BuildSources(const std::filesystem::path& root, std::string_view prefix = "");

// Replaces the archive in one step, so that a game that is starting never sees half of it.
void WriteArchive(const DataFiles& files, const std::filesystem::path& archive);

void WriteLooseFiles(const DataFiles& files, const std::filesystem::path& folder);
