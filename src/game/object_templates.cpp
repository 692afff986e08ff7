#include "game/object_templates.h"

#include "engine/base/strings.h"
#include "game/object_factory.h"
#include "objects/skobject.h"

#include <algorithm>
#include <vector>

namespace {

// Sections that a template may resolve, its bases and theirs included. Bases that name each other twice over would
// double the walk at every level.
constexpr int32_t MaxTemplateSteps = 1000;

constexpr DefConstant Constants[] = {
    {"CDIR_FRONT", 1}, {"CDIR_BACK", 2}, {"CDIR_LEFT", 3}, {"CDIR_RIGHT", 4}, {"FIREMODE1", 1},
    {"FIREMODE2", 2},  {"FIREMODE4", 4}, {"TRUE", 1},      {"FALSE", 0},
};

bool Serves(std::string_view sectionName, std::string_view name)
{
    const size_t colon = sectionName.find(':');
    return colon == std::string_view::npos ? sectionName == name : name.starts_with(sectionName.substr(0, colon));
}

void ApplyTemplate(const DefSection& section, SKObject* object)
{
    const DefInstance* instance = section.FindInstance(0);
    if (!object || !instance)
        return;
    for (const DefKey& key : instance->keys)
        object->SetProperty(key, FindPropertyId(key.name));
}

}  // namespace

// An object on its way through its templates.
struct ObjectTemplates::Construction {
    SKScene& scene;
    std::unique_ptr<SKObject> object{};
    std::vector<const DefSection*> waiting{};  // the derived sections whose bases are being applied
    int32_t stepsLeft = MaxTemplateSteps;
};

void ObjectTemplates::RegisterConstants(CDefFile& file)
{
    file.SetConstantTable(Constants);
}

void ObjectTemplates::Load(std::string_view fileName)
{
    CDefFile& file = files.Append(std::make_unique<CDefFile>());
    RegisterConstants(file);
    file.LoadA(fileName);
}

std::unique_ptr<SKObject> ObjectTemplates::Resolve(std::string_view name, SKScene& scene) const
{
    Construction construction{scene};
    return Build(name, construction) ? std::move(construction.object) : nullptr;
}

const DefSection* ObjectTemplates::FindTemplate(std::string_view name) const
{
    for (const CDefFile& file : files) {
        if (const DefSection* found = file.Sections().Find([&](const DefSection& s) { return Serves(s.name, name); }))
            return found;
    }
    return nullptr;
}

// False on meeting a circle or running out of steps. An unknown base only discards what has been built so far.
bool ObjectTemplates::Build(std::string_view name, Construction& construction) const
{
    if (--construction.stepsLeft < 0)
        return false;
    const DefSection* section = FindTemplate(name);
    if (!section) {
        construction.object.reset();
        return true;
    }
    const size_t colon = section->name.find(':');
    if (colon == std::string::npos) {
        CreateFromTemplate(name, construction);
        return true;
    }
    if (std::ranges::count(construction.waiting, section) > 0)
        return false;

    construction.waiting.push_back(section);
    for (const std::string_view base : SplitAt(std::string_view(section->name).substr(colon + 1), ',')) {
        if (!Build(base, construction))
            return false;
    }
    construction.waiting.pop_back();
    ApplyTemplate(*section, construction.object.get());
    return true;
}

// A section without a class can only add to an object that an earlier base has made.
void ObjectTemplates::CreateFromTemplate(std::string_view name, Construction& construction) const
{
    for (const CDefFile& file : files) {
        const DefSection* section = file.FindSection(name);
        const std::string_view classKey = file.GetString({}, "Class", name);
        if (!section || (!construction.object && classKey.empty()))
            continue;
        if (!construction.object)
            construction.object = CreateObjectOfClass(classKey, construction.scene);
        ApplyTemplate(*section, construction.object.get());
        return;
    }
}
