#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Polls until the condition holds. The limit is generous, since only a failing test ever reaches it.
bool Eventually(const std::function<bool()>& holds);

// A process that the test started. It is ended, at the latest, with this object or with the test program.
class ChildProcess {
public:
    // The result of `run` is the exit code.
    explicit ChildProcess(const std::function<int()>& run);
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal);

    // The exit code. None if the process was killed or goes on running.
    std::optional<int> Wait();

private:
    bool HasEnded();

    pid_t id;
    std::optional<int> status;
};
