/*
 * Writes an XmSong as an Extended Module file: the header, the grid cut into patterns, and then
 * each instrument with its single sample. WriteXm needs at least one channel and takes the song's
 * length from the first, so the others must be as long.
 */
#include "tools/formats/xm_writer.h"

#include <algorithm>

namespace {

constexpr size_t RowsPerPattern = 64;
constexpr size_t NameSize = 22;
constexpr int CentrePan = 128;

void WriteHeader(ByteWriter& out, const XmSong& song, int patterns)
{
    constexpr int Version = 0x0104;
    constexpr int HeaderSize = 276;
    constexpr int OrderSize = 256;
    constexpr int LinearFrequencies = 1;
    // A tick lasts 2.5 / tempo seconds, which makes 24 ticks a beat. At 125 a tick is 20 ms, a row
    // of 6 ticks is 120 ms and a beat is 480 ms.
    constexpr int TicksPerRow = 24 / XmSong::RowsPerBeat;

    out.Text("Extended Module: ").Zeros(20).U8(0x1A).Text("Vesperon 2", 20).U16(Version).U32(HeaderSize);
    out.U16(patterns).U16(0).U16(std::ssize(song.channels)).U16(patterns).U16(std::ssize(song.instruments));
    out.U16(LinearFrequencies).U16(TicksPerRow).U16(song.beatsPerMinute);
    for (int i = 0; i < OrderSize; ++i)
        out.U8(i < patterns ? i : 0);
}

void WriteCell(ByteWriter& out, const XmSong::Cell& cell)
{
    constexpr int OnlyNoteFollows = 0x81;
    constexpr int SetVolume = 0x10;
    constexpr int SetPan = 8;

    // The high bit of the first byte marks a packed cell, here with just the note. Without that
    // bit all five bytes must follow, as below.
    if (cell.note == 0 || cell.note == XmSong::NoteOff) {
        out.U8(OnlyNoteFollows).U8(cell.note);
        return;
    }
    // Instruments count from 1 in a cell, since 0 means none.
    out.U8(cell.note).U8(static_cast<int>(cell.instrument) + 1).U8(SetVolume + cell.volume);
    out.U8(SetPan).U8(CentrePan + cell.pan);
}

void WritePattern(ByteWriter& out, const XmSong& song, size_t firstRow)
{
    constexpr int HeaderSize = 9;
    // The last pattern may be shorter: 150 rows give patterns of 64, 64 and 22.
    const size_t rows = std::min(RowsPerPattern, song.channels.front().size() - firstRow);

    ByteWriter cells;
    for (size_t row = firstRow; row < firstRow + rows; ++row) {
        for (const auto& channel : song.channels)
            WriteCell(cells, channel[row]);
    }
    out.U32(HeaderSize).U8(0).U16(static_cast<int>(rows)).U16(std::ssize(cells.Result())).Append(cells.Result());
}

// The one envelope holds the volume until the note is let go, and then fades it, so that no note ends in a click.
void WriteInstrumentHeader(ByteWriter& out)
{
    constexpr int HeaderSize = 263;
    constexpr int SampleHeaderSize = 40;
    constexpr size_t KeyMapSize = 96;
    constexpr int ReleaseTicks = 10;
    constexpr int EnvelopeWithSustain = 3;

    out.U32(HeaderSize).Zeros(NameSize).U8(0).U16(1).U32(SampleHeaderSize).Zeros(KeyMapSize);
    // Two points, (0, 64) and (10, 0), take 8 of the first envelope's 48 bytes. The sustain point
    // is the first one, given by a zero in the next line.
    out.U16(0).U16(XmSong::MaxVolume).U16(ReleaseTicks).U16(0).Zeros(40 + 48);  // the points of both envelopes
    out.U8(2).Zeros(7).U8(EnvelopeWithSustain).Zeros(29);
}

void WriteSample(ByteWriter& out, const XmSong::Instrument& instrument)
{
    constexpr int SixteenBit = 0x10;
    constexpr int TwoOctavesUp = 24;  // from the format's own rate to SampleRate

    const auto size = std::ssize(instrument.samples) * 2;
    out.U32(size).U32(0).U32(instrument.loops ? size : 0).U8(XmSong::MaxVolume).U8(0);
    out.U8(SixteenBit | (instrument.loops ? 1 : 0)).U8(CentrePan).U8(TwoOctavesUp).U8(0).Zeros(NameSize);

    int previous = 0;
    for (const int16_t sample : instrument.samples) {
        // Samples are stored as differences: 100, 150, 120 become 100, 50, -30.
        out.U16(sample - previous);
        previous = sample;
    }
}

}  // namespace

Bytes WriteXm(const XmSong& song)
{
    const size_t rows = song.channels.front().size();
    ByteWriter out;
    WriteHeader(out, song, static_cast<int>((rows + RowsPerPattern - 1) / RowsPerPattern));
    for (size_t row = 0; row < rows; row += RowsPerPattern)
        WritePattern(out, song, row);
    for (const XmSong::Instrument& instrument : song.instruments) {
        WriteInstrumentHeader(out);
        WriteSample(out, instrument);
    }
    return out.Result();
}
