#pragma once

#include "tools/makedata/words.h"

#include <map>
#include <span>

// A sixteenth note of a tune.
struct Step {
    std::vector<int> notes;  // what starts here, in semitones from middle C
    bool soft = false;
    bool stops = false;  // the notes before are let go
};

using Phrase = std::vector<Step>;
using NamedPhrases = std::map<std::string, Phrase, std::less<>>;

// Reads the notation of tunes:
//
//     F#4:3  Bb3/D4/F4:16    a note or a chord, and its length in steps (1 without)
//     x-o-                   one step a sign: middle C, hold, a soft middle C, hold
//     .:4  -:8               let go, or hold, for some steps
//     riff  riff+5*2         a named phrase; the same five semitones higher, twice
//     |                      a bar line, which must fall on a multiple of 16 steps
Phrase ParsePhrase(std::span<const std::string> words, const NamedPhrases& named);
