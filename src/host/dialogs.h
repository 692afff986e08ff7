#pragma once

#include <string_view>

enum class BoxIcon { None, Warning };

// How the program speaks outside its window. Texts are UTF-8.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Returns when the box has been closed, or at once where none can be shown.
    virtual void ShowMessageBox(std::string_view text, std::string_view caption, BoxIcon icon) = 0;
    virtual void WriteDebugOutput(std::string_view text) = 0;
};
