/*
 * Lets one process at a time hold a file lock, and carries messages to it over a Unix datagram
 * socket. Acquire finds the folder, takes the lock and then binds the socket. If another process
 * has the lock it returns false, but has set the socket's path by then, which RaiseOther needs to
 * reach the holder. The holder polls Receive.
 */
#include "host/sdl/instance_socket.h"

#include <endian.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

using Datagram = std::array<uint32_t, 3>;

// Non-blocking, so that Receive returns at once when nothing waits, and RaiseOther doesn't hang on
// a full queue.
constexpr int SocketType = SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC;

// Anyone can create a name under /tmp, so what is found there is trusted only if it is the user's alone.
bool MakePrivateFolder(const std::string& path)
{
    // The result is ignored, as the folder may exist from an earlier run; the checks below decide.
    mkdir(path.c_str(), S_IRWXU);
    struct stat status {};
    // Unlike stat, lstat doesn't follow a symbolic link, so a link in the folder's place is
    // refused.
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<std::string> FindRuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && access(runtime, W_OK | X_OK) == 0)
        return runtime;

    const char* temporary = std::getenv("TMPDIR");
    const std::string parent = temporary && *temporary ? temporary : "/tmp";
    const std::string folder = parent + "/vesperon2-" + std::to_string(geteuid());
    if (MakePrivateFolder(folder))
        return folder;
    return std::nullopt;
}

std::optional<sockaddr_un> AddressOf(const std::string& path)
{
    sockaddr_un address{};
    // The path needs room for its closing zero, which the cleared struct supplies. Linux has 108
    // bytes here, so 107 characters still fit.
    if (path.size() >= sizeof address.sun_path)
        return std::nullopt;

    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    return address;
}

}  // namespace

InstanceSocket::Descriptor& InstanceSocket::Descriptor::operator=(Descriptor&& other) noexcept
{
    // The old descriptor goes to the other object, whose destructor closes it.
    std::swap(number, other.number);
    return *this;
}

InstanceSocket::Descriptor::~Descriptor()
{
    if (IsOpen())
        close(number);
}

InstanceSocket::~InstanceSocket()
{
    // The lock is released only after this, when the members are destroyed, so the name can't yet
    // be a successor's.
    if (listener.IsOpen())
        unlink(socketPath.c_str());
}

// Where no lock can be had, the game runs without one rather than not at all.
bool InstanceSocket::Acquire(std::string_view)
{
    if (lock.IsOpen())
        return true;

    const std::optional<std::string> folder = FindRuntimeFolder();
    if (!folder) {
        std::fputs("No private folder for the single-instance lock: running without it.\n", stderr);
        return true;
    }
    socketPath = *folder + "/vesperon2.sock";

    const std::string lockPath = *folder + "/vesperon2.lock";
    Descriptor file(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    // EWOULDBLOCK means that another process holds the lock, the one case that returns false.
    // After any other failure, such as a file that didn't open, the game goes on without lock or
    // socket.
    if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;

    lock = std::move(file);
    Listen();
    return true;
}

void InstanceSocket::Listen()
{
    const std::optional<sockaddr_un> address = AddressOf(socketPath);
    Descriptor endpoint(socket(AF_UNIX, SocketType, 0));

    // The name takes its mode from the socket, so it is never open to others, not even for a moment.
    fchmod(endpoint.Get(), S_IRUSR | S_IWUSR);
    // A killed holder leaves its name behind, and bind fails on a name that exists. Removing it is
    // right only because Acquire has the lock by now.
    unlink(socketPath.c_str());
    if (address && bind(endpoint.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0)
        listener = std::move(endpoint);
    else
        std::fprintf(stderr, "Cannot listen on %s: other programs cannot reach the game.\n", socketPath.c_str());
}

void InstanceSocket::RaiseOther(const WindowIdentity&)
{
    const std::optional<sockaddr_un> address = AddressOf(socketPath);
    if (!address)
        return;

    const Descriptor endpoint(socket(AF_UNIX, SocketType, 0));
    const Datagram words{htole32(static_cast<uint32_t>(MessageId::BringToFront)), 0, 0};
    sendto(endpoint.Get(), words.data(), sizeof words, 0, reinterpret_cast<const sockaddr*>(&*address),
           sizeof *address);
}

// Datagrams of another size, and those that pose as the system's own messages, are dropped.
std::optional<Message> InstanceSocket::Receive()
{
    Datagram words{};
    ssize_t size = 0;
    // MSG_TRUNC returns a datagram's real length, so one of 20 bytes gives 20 and not 12. The loop
    // ends when recv fails, as it does once the queue is empty.
    while (listener.IsOpen() && (size = recv(listener.Get(), words.data(), sizeof words, MSG_TRUNC)) >= 0) {
        const auto id = static_cast<MessageId>(le32toh(words[0]));
        if (size == sizeof words && id >= MessageId::FirstExternal)
            return Message{id, le32toh(words[1]), le32toh(words[2])};
    }
    return std::nullopt;
}
