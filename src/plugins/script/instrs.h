#pragma once

class CThread;

// Executes a thread's instructions until it finishes or spawns another thread.
void RunInstructions(CThread& thread);
