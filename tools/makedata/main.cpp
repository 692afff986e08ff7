/*
 * Runs the data build from the command line. The chosen sources are built first, so an error in
 * one ends the run before either writer is called.
 */
#include "tools/makedata/pipeline.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: makedata SOURCES ARCHIVE.zip|FOLDER [PREFIX]\n"
                     "Builds the sources whose names begin with PREFIX into an archive, or as loose files.\n";
        return EXIT_FAILURE;
    }

    try {
        const std::filesystem::path target = argv[2];
        const DataFiles files = BuildSources(argv[1], argc == 4 ? argv[3] : "");
        // Only the exact ending .zip makes an archive; .ZIP is taken as a folder.
        if (target.extension() == ".zip")
            WriteArchive(files, target);
        else
            WriteLooseFiles(files, target);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
