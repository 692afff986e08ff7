/*
 * Reads the mails of the pilot's next mission from an INI file and fills in the pilot's name.
 * LoadEmails picks the section, ReadEmail builds one mail per instance, and FindPortrait looks a
 * sender up in a second file.
 */
#include "frontend/pages/email.h"

#include "engine/base/strings.h"
#include "engine/files/ini_reader.h"
#include "game/pilot.h"

namespace {

constexpr size_t MaxHeaderLength = 63;
constexpr size_t MaxDateLength = 15;

Email ReadEmail(const CIniReader& reader, int32_t instance, std::string_view pilotName)
{
    const auto field = [&](std::string_view key, size_t maxLength) {
        const std::string_view text = reader.GetString(instance, key);
        // The cut comes after the substitution, so a long pilot name counts towards the limit.
        return SubstitutePilotName(text, pilotName).substr(0, maxLength);
    };

    Email email;
    email.From = field("From", MaxHeaderLength);
    email.To = field("To", MaxHeaderLength);
    email.Subject = field("Subject", MaxHeaderLength);
    email.Date = field("Date", MaxDateLength);
    email.Body = field("Email", std::u16string::npos);
    // Without a "<", find returns npos and the whole of From is taken. A space before the "<"
    // stays.
    email.SenderName = email.From.substr(0, email.From.find(u'<'));
    return email;
}

}  // namespace

std::vector<Email> LoadEmails(const SKPilot& pilot)
{
    CIniReader reader;
    reader.Open("emails.ini");
    // Progress counts from zero and the sections from one: Progress 0 reads MISSION1.
    reader.SelectSection("MISSION" + std::to_string(pilot.Progress + 1));

    std::vector<Email> emails;
    for (int32_t i = 0; i < reader.InstanceCount() && emails.size() < Email::MaxCount; ++i)
        emails.push_back(ReadEmail(reader, i, pilot.Name));
    return emails;
}

std::u16string SubstitutePilotName(std::string_view text, std::string_view name)
{
    const std::string inAddress = ToLower(name);
    // An empty name has no position 1, and substr would throw.
    const std::string capitalised = ToUpper(name.substr(0, 1)) + inAddress.substr(name.empty() ? 0 : 1);

    std::string result;
    char previous = 0;
    for (const char c : text) {
        // With the name "rEX", "% <%" becomes "Rex <rex".
        if (c == '%')
            result += previous == '<' ? inAddress : capitalised;
        else
            result += c;
        previous = c;
    }
    return StrToWStr(result);
}

std::optional<int32_t> FindPortrait(const Email& email)
{
    CIniReader reader;
    reader.Open("ui\\emailfacephase.ini");
    reader.SelectSection("EMAILFACE");

    for (int32_t i = 0; i < reader.InstanceCount(); ++i) {
        const std::u16string name = StrToWStr(reader.GetString(i, "face"));
        // Either name may be the longer one, for instance by a trailing space. The first match
        // wins.
        if (name.starts_with(email.SenderName) || email.SenderName.starts_with(name))
            return reader.GetInt(i, "face", 1);
    }
    return std::nullopt;
}
