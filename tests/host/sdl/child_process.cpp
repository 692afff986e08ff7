/*
 * Starts a process from a function or a command line, and sees to its end. Both constructors fork
 * in the same place; a command merely becomes a function that calls Execute. HasEnded collects the
 * exit status and keeps it, because waitpid hands it out once, and the other methods build on
 * that.
 */
#include "tests/host/sdl/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

// SDL's video leaves its connection to the desktop bus behind.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1\n";
}

namespace {

int Execute(std::vector<std::string>& command)
{
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words[0], words.data());
    std::perror(words[0]);
    return EXIT_FAILURE;
}

}  // namespace

bool Eventually(const std::function<bool()>& holds)
{
    const auto limit = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

ChildProcess::ChildProcess(const std::function<int()>& run)
{
    // Text still buffered would be copied by the fork, and std::exit in the child would write it a
    // second time.
    std::fflush(nullptr);
    id = fork();
    if (id < 0)
        std::abort();
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::exit(run());
    }
}

ChildProcess::ChildProcess(std::vector<std::string> command) : ChildProcess([&] { return Execute(command); }) {}

ChildProcess::~ChildProcess()
{
    // SIGKILL matters only if the process outlasts the wait after SIGTERM.
    for (const int signal : {SIGTERM, SIGKILL}) {
        Signal(signal);
        Wait();
    }
}

void ChildProcess::Signal(int signal)
{
    // After the process is collected, its id may belong to another one.
    if (!HasEnded())
        kill(id, signal);
}

std::optional<int> ChildProcess::Wait()
{
    if (Eventually([this] { return HasEnded(); }) && WIFEXITED(*status))
        return WEXITSTATUS(*status);
    return std::nullopt;
}

bool ChildProcess::HasEnded()
{
    int result = 0;
    if (!status && waitpid(id, &result, WNOHANG) == id)
        status = result;
    return status.has_value();
}
