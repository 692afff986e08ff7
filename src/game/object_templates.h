#pragma once

#include "engine/files/def_file.h"

#include <memory>
#include <string_view>

class SKObject;
class SKScene;

// The template files of a mission, in which each section describes a kind of object. A section "Name" gives a
// "Class" and then properties. A section "Name:Base1,Base2" applies its bases first, and serves every name that
// begins with "Name". Of several sections that match, the first one wins.
class ObjectTemplates {
public:
    // The constants that mission and template files may use.
    static void RegisterConstants(CDefFile& file);

    bool IsEmpty() const { return files.IsEmpty(); }
    // A missing file adds no templates.
    void Load(std::string_view fileName);

    // Null for an unknown name or class, for templates that derive from each other in a circle, and for bases that
    // fan out beyond reason.
    std::unique_ptr<SKObject> Resolve(std::string_view name, SKScene& scene) const;

private:
    struct Construction;

    const DefSection* FindTemplate(std::string_view name) const;
    bool Build(std::string_view name, Construction& construction) const;
    void CreateFromTemplate(std::string_view name, Construction& construction) const;

    PtrArray<CDefFile> files;
};
