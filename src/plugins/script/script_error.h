#pragma once

#include <string>
#include <string_view>

// Ends the game with exit code 1. The report goes to the debug output; the player sees no box.
[[noreturn]] void Panic(std::string_view function, std::string_view message, std::string_view sourceFile, int line);

// The panic of a running script. The message names the operation that failed.
[[noreturn]] void RunError(std::string_view message);

// The text that a run error's report carries. It drops every line until it is first restarted.
class CRunLog {
public:
    void Restart();
    void Print(std::string_view message);
    const std::string& Text() const { return text; }

private:
    bool enabled = false;
    std::string text;
};

inline CRunLog RunLog;
