/*
 * Runs an X server in a temporary folder and gives the tests hands and eyes on it. Act sends input
 * through xdotool, and PixelAt reads the file in which the server keeps its screen. The
 * constructor sets the environment that processes started later inherit. SendDatagram bypasses the
 * server and writes to a socket in the same folder.
 */
#include "tests/host/sdl/virtual_desktop.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>

namespace {

// The server keeps its screen in a file of the window dump format.
constexpr int32_t HeaderSizeField = 0;
constexpr int32_t RowSizeField = 48;
constexpr int32_t PaletteCountField = 76;
constexpr int32_t PaletteEntrySize = 12;
constexpr int32_t PixelSize = 4;

std::array<uint8_t, 4> ReadWord(std::ifstream& file, int32_t offset)
{
    std::array<uint8_t, 4> bytes{};
    file.seekg(offset).read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    return bytes;
}

// The most significant byte comes first: 0, 0, 20, 0 is 5120, the row size of 1280 pixels.
int32_t ReadField(std::ifstream& file, int32_t offset)
{
    const auto bytes = ReadWord(file, offset);
    return bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

}  // namespace

VirtualDesktop::VirtualDesktop()
    : server({"sh", "-c", "cd \"$0\" && exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -fbdir . -noreset >display 2>log",
              Path()})
{
    // The line break shows that the display number is complete. The shell was replaced through
    // exec, so signals reach the server itself.
    EXPECT_TRUE(Eventually([this] { return ReadFile("display").ends_with('\n'); })) << ReadFile("log");
    setenv("DISPLAY", (":" + std::to_string(std::stoi(ReadFile("display")))).c_str(), true);
    setenv("XDG_RUNTIME_DIR", Path().c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", true);
}

bool VirtualDesktop::Act(const std::string& actions) const
{
    return ChildProcess({"sh", "-c", "exec xdotool " + actions}).Wait() == 0;
}

Pixel VirtualDesktop::PixelAt(int32_t x, int32_t y) const
{
    std::ifstream file(PathOf("Xvfb_screen0"), std::ios::binary);
    // The pixels follow the header and the palette. With rows of 5120 bytes, the pixel at x 2, y 1
    // lies 5128 bytes after the start.
    const int32_t start = ReadField(file, HeaderSizeField) + ReadField(file, PaletteCountField) * PaletteEntrySize;
    const auto bytes = ReadWord(file, start + y * ReadField(file, RowSizeField) + x * PixelSize);
    return RgbToPixel(bytes[2], bytes[1], bytes[0]);
}

bool VirtualDesktop::SendDatagram(std::span<const uint8_t> bytes) const
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    SocketPath().copy(address.sun_path, sizeof address.sun_path - 1);

    const int sender = socket(AF_UNIX, SOCK_DGRAM, 0);
    const ssize_t sent =
        sendto(sender, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(sender);
    return sent == std::ssize(bytes);
}
