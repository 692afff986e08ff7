/*
 * Drives the shell by moving the host's clock and posting messages. After either step the waiting
 * messages are handled until none is left or the shell stops, so callers see a settled state.
 */
#include "tests/support/shell_driver.h"

void ShellDriver::Start()
{
    constexpr int32_t StartUpTime = 100;

    shell.Start();
    HandleWaitingMessages();
    Advance(StartUpTime);
}

void ShellDriver::Advance(int32_t milliseconds)
{
    // Single milliseconds let each timer be seen when due: Advance(500) makes 500 stalls.
    for (int32_t passed = 0; passed < milliseconds && IsRunning(); ++passed)
        Stall(1);
}

void ShellDriver::Stall(int32_t milliseconds)
{
    host.clock.now += milliseconds;
    HandleWaitingMessages();
}

void ShellDriver::Hit(int32_t key)
{
    // No time passes between press and release.
    Hold(key, 0);
}

void ShellDriver::Hold(int32_t key, int32_t milliseconds)
{
    Press(key);
    Advance(milliseconds);
    Release(key);
}

void ShellDriver::Tap(Point at)
{
    StylusDown(at);
    StylusUp(at);
}

void ShellDriver::Drag(Point from, Point to)
{
    StylusDown(from);
    StylusMove(to);
    StylusUp(to);
}

void ShellDriver::Send(const Message& message)
{
    host.messages.Post(message);
    HandleWaitingMessages();
}

void ShellDriver::HandleWaitingMessages()
{
    while (IsRunning() && host.messages.Peek())
        shell.RunTurn();
}
