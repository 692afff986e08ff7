/*
 * Stacks hosts behind g_Host, so they must die newest first.
 */
#include "host/host.h"

#include <utility>

Host* g_Host = nullptr;

Host::Host() : previous(std::exchange(g_Host, this)) {}

Host::~Host()
{
    g_Host = previous;
}
