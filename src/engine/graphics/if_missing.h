#pragma once

// What a loader does about a file that is not there.
enum class IfMissing { Fatal, Quiet };
