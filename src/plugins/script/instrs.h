#pragma once

class CThread;

// Executes a thread's instructions until it finishes or spawns another thread.
void RunInstructions(CThread& thread);

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// A script may loop for ever, but a fuzzer must get on to its next input.
inline int InstructionsLeft = 0;
#endif
