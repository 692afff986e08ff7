#pragma once

#include "host/message.h"
#include "host/single_instance.h"

#include <optional>
#include <string>

// The lock that keeps the game from running twice, and the socket on which its holder hears from other programs.
// Both lie in a folder that only the user can enter. A datagram is three little-endian 32-bit words: the message and
// its two arguments. The system drops the lock of a killed game, and the next holder replaces its socket.
class InstanceSocket final : public SingleInstance {
public:
    ~InstanceSocket() override;

    bool Acquire(std::string_view name) override;
    void RaiseOther(const WindowIdentity& identity) override;

    // The next message from another program, without waiting.
    std::optional<Message> Receive();

private:
    class Descriptor {
    public:
        explicit Descriptor(int number = -1) : number(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(Descriptor&& other) noexcept;
        ~Descriptor();

        int Get() const { return number; }
        bool IsOpen() const { return number >= 0; }

    private:
        int number;
    };

    void Listen();

    std::string socketPath;
    Descriptor lock;
    Descriptor listener;
};
