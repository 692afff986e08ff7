#pragma once

#include "platform/win32/ce/main_window.h"

#include <optional>

// The program from its start to its exit code: it checks the device, creates the window, runs the message loop, and
// does it all again when a restart was asked for. The loop goes one turn at a time, so that a caller can act in
// between. A fatal report ends here, as an exit code.
class Shell {
public:
    explicit Shell(Application application) : application(std::move(application)) {}
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    void Start();

    // Handles one message, waiting for it if need be, or lets the current screen idle once.
    void RunTurn();

    bool IsRunning() const { return mainWindow.has_value(); }
    int GetExitCode() const { return exitCode; }

private:
    void RunGuarded(void (Shell::*step)());
    void StartUp();
    void OpenWindow();
    void Turn();
    bool IdleInsteadOfMessage();
    void CloseWindow();

    void SaveOrientation();
    void RestoreDisplayOrientation();

    Application application;
    std::optional<MainWindow> mainWindow;
    std::optional<int32_t> savedOrientation;
    int32_t messagesSinceIdle = 0;
    int exitCode = 0;
};

// Runs the whole program on the current host.
int WinMain(Application application);
