#pragma once

// Standard MIDI files written out byte by byte.

#include <string>
#include <vector>

using Bytes = std::vector<int>;

/// A chunk: its four letters, its length and its bytes.
inline std::string midiChunk(std::string name, const Bytes& bytes)
{
    for (const int shift : {24, 16, 8, 0})
        name += static_cast<char>(bytes.size() >> shift);
    return name.append(bytes.begin(), bytes.end());
}

inline std::string midiFile(int format, const std::vector<Bytes>& tracks, int resolution = 48)
{
    const int count = static_cast<int>(tracks.size());
    std::string file = midiChunk("MThd", {0, format, count >> 8, count, resolution >> 8, resolution});
    for (const Bytes& track : tracks)
        file += midiChunk("MTrk", track);
    return file;
}

/// The events after a name.
inline Bytes namedTrack(std::string_view name, const Bytes& events)
{
    Bytes track{0, 0xFF, 0x03, static_cast<int>(name.size())};
    track.insert(track.end(), name.begin(), name.end());
    track.insert(track.end(), events.begin(), events.end());
    return track;
}
