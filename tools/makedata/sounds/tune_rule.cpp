/*
 * Arranges a text tune as an XM song. MakeTune runs an Arranger over the source: Read stores
 * phrases by name and turns a `play` statement into a Part, which AddChannels lays out as one
 * channel per chord voice, and again for its echo. Statements are handled in order and share the
 * phrases and the song, so a phrase must be defined before it is used.
 */
#include "tools/makedata/sounds/tune_rule.h"

#include "tools/formats/xm_writer.h"
#include "tools/makedata/sounds/phrase.h"
#include "tools/makedata/sounds/sound_rule.h"
#include "tools/makedata/sounds/text_source.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int MaxPan = 127;
constexpr int MaxEcho = 16;
constexpr int SlowestTempo = 32;
constexpr int FastestTempo = 255;

struct Part {
    size_t instrument = 0;
    int volume = XmSong::MaxVolume;
    int pan = 0;
    int echo = 0;  // in steps
    Phrase steps;
};

void SetOption(Part& part, const std::string& name, const std::string& value)
{
    if (name == "volume")
        part.volume = ParseInteger(value, 1, XmSong::MaxVolume);
    else if (name == "pan")
        part.pan = ParseInteger(value, -MaxPan, MaxPan);
    else if (name == "echo")
        part.echo = ParseInteger(value, 1, MaxEcho);
    else
        throw SourceError(fmt::format("a part has no '{}'", name));
}

Part EchoOf(Part part)
{
    // Turns the steps to the right, so the tail wraps to the start: a b c d with echo 1 becomes d
    // a b c. The remainder keeps an echo longer than the part in range; Play has ruled out an
    // empty part.
    std::rotate(part.steps.rbegin(), part.steps.rbegin() + part.echo % std::ssize(part.steps), part.steps.rend());
    part.volume /= 3;
    // A centred part echoes on the right. `volume 40 pan -30` echoes at volume 13 and pan 63.
    part.pan = part.pan > 0 ? -MaxPan / 2 : MaxPan / 2;
    return part;
}

// What the channel of a chord's `voice`-th note does at a step. Chords are spread from left to right.
XmSong::Cell CellOf(const Part& part, const Step& step, size_t voice)
{
    constexpr int VoiceSpread = 40;

    // A voice beyond the chord is cut off when the step stops or starts other notes. On an empty
    // step its cell stays blank, so the last note rings on.
    if (voice >= step.notes.size())
        return {step.stops || !step.notes.empty() ? XmSong::NoteOff : 0};

    // A transposed phrase may leave the range, which shows here when it is played, not when it is
    // recalled.
    const int note = XmSong::MiddleC + step.notes[voice];
    if (note < 1 || note > XmSong::HighestNote)
        throw SourceError("a note is out of range");
    // Three notes get places -2, 0 and 2, so they pan by -80, 0 and 80 around the part; a single
    // note stays at the part's own pan.
    const int place = 2 * static_cast<int>(voice) + 1 - static_cast<int>(step.notes.size());
    return {note, part.instrument, step.soft ? part.volume / 2 : part.volume,
            std::clamp(part.pan + place * VoiceSpread, -MaxPan, MaxPan)};
}

// Serves one call of Arrange, since channels and instruments pile up in `song`. The source must
// outlive it.
class Arranger {
public:
    explicit Arranger(const Source& tune) : source(tune) {}

    XmSong Arrange()
    {
        ForEachStatement(source, [this](const Words& words) { Read(words); });
        if (song.channels.empty() || song.channels.size() > XmSong::MaxChannels)
            throw SourceError(fmt::format("a tune needs 1 to {} voices", XmSong::MaxChannels));
        return song;
    }

private:
    void Read(const Words& words)
    {
        const auto equals = std::find(words.begin(), words.end(), "=");
        // The head of a part has an even number of words: `play`, the instrument, then pairs of
        // name and value. Play relies on this when it reads head[i + 1].
        const std::span<const std::string> head(words.begin(), equals);
        if (words.front() == "tempo")
            song.beatsPerMinute = ParseInteger(words.back(), SlowestTempo, FastestTempo);
        else if (equals != words.end() && head.size() == 1)
            phrases[head.front()] = ParsePhrase({equals + 1, words.end()}, phrases);
        else if (equals != words.end() && words.front() == "play" && head.size() % 2 == 0)
            Play(head.subspan(1), ParsePhrase({equals + 1, words.end()}, phrases));
        else
            throw SourceError("expected a tempo, a phrase or a part");
    }

    void Play(std::span<const std::string> head, Phrase steps)
    {
        const size_t length = song.channels.empty() ? steps.size() : song.channels.front().size();
        if (steps.empty() || steps.size() != length)
            throw SourceError(fmt::format("the part has {} steps, the first one {}", steps.size(), length));

        // The instrument is synthesized anew for each part, even under a name used before; an echo
        // shares that of its part.
        Part part{.instrument = AddInstrument(head.front()), .steps = std::move(steps)};
        for (size_t i = 1; i < head.size(); i += 2)
            SetOption(part, head[i], head[i + 1]);
        AddChannels(part);
        if (part.echo > 0)
            AddChannels(EchoOf(part));
    }

    size_t AddInstrument(const std::string& name)
    {
        const Source recipe{source.root, source.Beside("instruments/" + name + ".inc")};
        try {
            song.instruments.push_back({Synthesize(recipe, XmSong::SampleRate)});
        } catch (const SourceError& error) {
            throw SourceError(fmt::format("{}: {}", recipe.name, error.what()));
        }
        return song.instruments.size() - 1;
    }

    void AddChannels(const Part& part)
    {
        // The largest chord decides the number of channels; a part without notes adds none.
        size_t voices = 0;
        for (const Step& step : part.steps)
            voices = std::max(voices, step.notes.size());

        for (size_t voice = 0; voice < voices; ++voice) {
            auto& channel = song.channels.emplace_back();
            for (const Step& step : part.steps)
                channel.push_back(CellOf(part, step, voice));
        }
    }

    const Source& source;
    NamedPhrases phrases;
    XmSong song;
};

}  // namespace

DataFiles MakeTune(const Source& source)
{
    return {{source.Beside(source.Stem() + ".xm"), WriteXm(Arranger(source).Arrange())}};
}
