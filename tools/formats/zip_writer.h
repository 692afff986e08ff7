#pragma once

#include "tools/formats/byte_writer.h"

#include <map>
#include <string>

// Writes an archive of deflated entries, by name. The same entries give the same bytes. Returns false on any failure.
bool WriteZip(const std::string& path, const std::map<std::string, Bytes>& entries);
