#pragma once

#include "tools/formats/byte_writer.h"

// A tracker song: a grid of rows and channels that plays from top to bottom and starts again.
struct XmSong {
    static constexpr int RowsPerBeat = 4;
    static constexpr int MaxChannels = 32;
    static constexpr int MaxVolume = 64;
    static constexpr int SampleRate = 33'452;  // at which a sample plays for the note MiddleC

    // Notes count in semitones from 1.
    static constexpr int MiddleC = 49;
    static constexpr int HighestNote = 95;
    static constexpr int NoteOff = 97;

    struct Instrument {
        std::vector<int16_t> samples;
        bool loops = false;
    };

    struct Cell {
        int note = 0;  // 0 lets the channel go on as it is
        size_t instrument = 0;
        int volume = MaxVolume;
        int pan = 0;  // -127 (left) to 127
    };

    int beatsPerMinute = 125;
    std::vector<Instrument> instruments;
    std::vector<std::vector<Cell>> channels;  // all of one length
};

Bytes WriteXm(const XmSong& song);
