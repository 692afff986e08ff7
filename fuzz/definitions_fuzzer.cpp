/*
 * Parses the input as definitions and looks up each stored value by section, instance, key and
 * index.
 */
#include "engine/files/def_file.h"
#include "fuzz/support/harness.h"

#include <cstdlib>

// Whatever the parser has stored must be found again under its name.
void Exercise(Input input)
{
    CDefFile file;
    file.AddConstant("TRUE", 1);
    file.Parse({reinterpret_cast<const char*>(input.data()), input.size()});

    for (const DefSection& section : file.Sections()) {
        for (const DefInstance& instance : section.instances) {
            for (const DefKey& key : instance.keys) {
                for (const DefValue& value : key.values) {
                    // Addresses are compared, so an equal value found in another place also
                    // aborts.
                    if (file.GetValue(section.name, instance.index, key.name, value.index) != &value)
                        std::abort();
                }
            }
        }
    }
}
