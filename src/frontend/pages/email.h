#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SKPilot;

// A message of a mission's briefing, with the pilot's name filled in.
struct Email {
    static constexpr size_t MaxCount = 5;  // for one mission

    std::u16string SenderName;  // From, up to its address
    std::u16string From;
    std::u16string To;
    std::u16string Subject;
    std::u16string Date;
    std::u16string Body;
};

// The briefing of the pilot's next mission; empty if there is none.
std::vector<Email> LoadEmails(const SKPilot& pilot);

// A "%" becomes the name: all in lower case where it starts an address, else with a capital.
std::u16string SubstitutePilotName(std::string_view text, std::string_view name);

// The frame of the portrait strip that shows the sender, if one is listed.
std::optional<int32_t> FindPortrait(const Email& email);
