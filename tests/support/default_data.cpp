#include "tests/support/default_data.h"

std::string DefaultDataArchive()
{
    return VESPERON_BIN "/data.zip";
}
