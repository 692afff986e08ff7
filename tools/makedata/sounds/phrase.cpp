/*
 * Parses the words of the tune notation into a list of steps. ParsePhrase checks the bar lines and
 * gives the other words to AppendWord, which cuts off the repeat and length counts, lets
 * ParseSound read the rest as beats, a chord or a named phrase, and appends the result.
 */
#include "tools/makedata/sounds/phrase.h"

#include "tools/makedata/source.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr size_t StepsPerBar = 16;
constexpr int MaxCount = 1024;
constexpr int Octave = 12;  // in semitones
constexpr int MaxShift = 4 * Octave;

// Cuts "<mark><number>" off the end of a word.
int TakeCount(std::string_view& word, char mark)
{
    const size_t at = word.find(mark);
    if (at == std::string_view::npos)
        return 1;
    const int count = ParseInteger(word.substr(at + 1), 1, MaxCount);
    word = word.substr(0, at);
    return count;
}

int ParseNote(std::string_view name)
{
    // A letter's position is its distance from C in semitones, with blanks for the black keys: F
    // is 5, B is 11. Bb3 thus becomes (3 - 4) * 12 + 11 - 1 = -2.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr int MiddleOctave = 4;
    constexpr int HighestOctave = 7;

    if (name.size() < 2 || Scale.find(name[0]) == std::string_view::npos)
        throw SourceError(fmt::format("'{}' is not a note", name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = ParseInteger(name.substr(accidental == 0 ? 1 : 2), 0, HighestOctave);
    return (octave - MiddleOctave) * Octave + static_cast<int>(Scale.find(name[0])) + accidental;
}

Step ParseChord(std::string_view word)
{
    Step step;
    // `<=` lets a trailing slash yield an empty name, which ParseNote refuses.
    for (size_t start = 0; start <= word.size();) {
        const size_t end = std::min(word.find('/', start), word.size());
        step.notes.push_back(ParseNote(word.substr(start, end - start)));
        start = end + 1;
    }
    return step;
}

Phrase ParseBeats(std::string_view word)
{
    Phrase beats;
    for (const char sign : word) {
        Step step{{}, sign == 'o', sign == '.'};
        if (sign == 'x' || sign == 'o')
            step.notes = {0};
        beats.push_back(step);
    }
    return beats;
}

Phrase Recall(std::string_view word, const NamedPhrases& named)
{
    // The name ends at the first sign, so a phrase whose name holds + or - cannot be recalled.
    const size_t sign = word.find_first_of("+-");
    const auto found = named.find(word.substr(0, sign));
    if (found == named.end())
        throw SourceError(fmt::format("no phrase is called '{}'", word.substr(0, sign)));

    const int semitones = sign == std::string_view::npos ? 0 : ParseInteger(word.substr(sign), -MaxShift, MaxShift);
    Phrase phrase = found->second;
    for (Step& step : phrase) {
        for (int& note : step.notes)
            note += semitones;
    }
    return phrase;
}

Phrase ParseSound(std::string_view word, const NamedPhrases& named)
{
    // Beats are tried first, so a phrase named `xo` cannot be recalled. An empty word ends here
    // too, before front() needs a character.
    if (word.find_first_not_of("xo.-") == std::string_view::npos)
        return ParseBeats(word);
    const bool isChord = word.front() >= 'A' && word.front() <= 'Z';
    return isChord ? Phrase{ParseChord(word)} : Recall(word, named);
}

void AppendWord(Phrase& phrase, std::string_view word, const NamedPhrases& named)
{
    // The repeat count stands last and is cut first: `C4:3*2` gives 2, then 3. In `C4*2:3` the
    // count would be `2:3`, which ParseInteger refuses.
    const int repeats = TakeCount(word, '*');
    const int length = TakeCount(word, ':');
    Phrase sound = ParseSound(word, named);
    // The added steps are empty, which holds the sound: C4:3 is one note and two holds. After a
    // longer phrase they follow its last step.
    sound.resize(sound.size() + static_cast<size_t>(length - 1));
    for (int i = 0; i < repeats; ++i)
        phrase.insert(phrase.end(), sound.begin(), sound.end());
}

}  // namespace

Phrase ParsePhrase(std::span<const std::string> words, const NamedPhrases& named)
{
    Phrase phrase;
    for (const std::string& word : words) {
        if (word != "|")
            AppendWord(phrase, word, named);
        else if (phrase.size() % StepsPerBar != 0)
            throw SourceError(fmt::format("a bar ends after {} steps", phrase.size()));
    }
    return phrase;
}
