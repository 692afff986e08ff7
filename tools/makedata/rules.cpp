#include "tools/makedata/rules.h"

#include "tools/compiler/compiler.h"
#include "tools/makedata/models/model_rule.h"
#include "tools/makedata/pictures/font_rule.h"
#include "tools/makedata/pictures/svg_rule.h"
#include "tools/makedata/sounds/sound_rule.h"
#include "tools/makedata/sounds/tune_rule.h"

namespace {

DataFiles Copy(const Source& source)
{
    return {TextFile(source.name, source.Read())};
}

DataFiles LeaveOut(const Source&)
{
    return {};
}

DataFiles MakeModule(const Source& source)
{
    return {{source.Beside(source.Stem() + ".bin"), CompileScript(source.Path().string())}};
}

struct Rule {
    std::string_view extension;
    DataFiles (*make)(const Source&);  // runs beside other rules on several threads
};

constexpr Rule Rules[] = {
    {".ini", Copy},           // settings and layouts
    {".spr", Copy},           // sprite definitions
    {".txt", Copy},           // texts
    {".def", Copy},           // templates, missions and pages
    {".inc", LeaveOut},       // read by the sources that include it
    {".svg", MakePictures},   // .bmp and .spr
    {".font", MakeFonts},     // .fnt and its glyph strip
    {".sox", MakeSound},      // .wav
    {".tune", MakeTune},      // .xm
    {".script", MakeModule},  // .bin
    {".model", MakeModels},   // .g3d and its textures
};

}  // namespace

DataFiles ApplyRule(const Source& source)
{
    const std::string extension = source.Path().extension().string();
    for (const Rule& rule : Rules) {
        if (rule.extension == extension)
            return rule.make(source);
    }
    throw SourceError("no rule makes anything of a '" + extension + "' file");
}
