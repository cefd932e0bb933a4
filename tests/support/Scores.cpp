/*
 * Turns the short notation into scores and back, checks the rules of the model, and generates the
 * benchmark scores. Reading goes from bars to beats to notes by splitting the text at ever smaller
 * separators; writing walks the same levels the other way, so a test can load and compare in one
 * notation. The checks go from score to track to beat and stop at the first broken rule.
 */
#include "support/Scores.h"

#include <algorithm>
#include <bit>
#include <sstream>

namespace {

// Empty pieces are dropped, so extra blanks do no harm, but "a||b" gives two bars, not three.
std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty())
            pieces.push_back(piece);
    return pieces;
}

TRythme parseRhythm(const std::string& text)
{
    // The value has to be a power of two, since its trailing zero bits are the index: "8.(3)"
    // reads as 8, which gives Durees[3], with a dot and a tuplet of 3.
    TRythme rhythm{Durees[std::countr_zero(std::stoul(text))], text.find('.') != std::string::npos};
    if (const auto bracket = text.find('('); bracket != std::string::npos)
        rhythm.Triolet = static_cast<std::uint8_t>(std::stoi(text.substr(bracket + 1)));
    return rhythm;
}

cAccord parseBeat(const std::string& text, int strings)
{
    const auto pieces = split(text, ':');
    cAccord beat(strings, pieces.size() > 1 ? parseRhythm(pieces[1]) : TRythme{});
    if (pieces[0] == "_")
        return beat;
    if (pieces[0] == "r")
        return cAccord::Silence(strings, beat);

    beat.Statut = TStatut::Normal;
    for (const std::string& written : split(pieces[0], '+')) {
        // The string is the last character, so it must be a single digit. For the fret, stoi stops
        // at the slash: "12/3" gives fret 12 on string 3.
        cNote& note = beat.Notes[written.back() - '0'];
        note.Type = written[0] == 'x' ? TTypeNote::Morte : written[0] == 't' ? TTypeNote::Liee : TTypeNote::Normale;
        if (note.Type == TTypeNote::Normale)
            note.Frette = static_cast<std::uint8_t>(std::stoi(written));
    }
    return beat;
}

std::string notationOf(const cAccord& beat)
{
    std::string text = beat.EstVide() ? "_" : beat.EstSilence() ? "r" : "";
    for (int string = 1; string <= beat.Notes.Nombre(); ++string) {
        const cNote& note = beat.Notes[string];
        if (note.EstVide())
            continue;
        text += text.empty() ? "" : "+";
        text += note.Type == TTypeNote::Morte ? "x" : note.Type == TTypeNote::Liee ? "t" : std::to_string(note.Frette);
        text += "/" + std::to_string(string);
    }
    // The default rhythm, a plain quarter, is left out, as in the notation that is read. Otherwise
    // Duree 0 is written as 4 and 1 as 8, so a dotted quarter becomes ":4.".
    if (beat.Rythme() != TRythme{})
        text += ":" + std::to_string(1 << (static_cast<int>(beat.Duree) + 2)) + (beat.Pointe ? "." : "");
    if (beat.Triolet != SansTriolet)
        text += "(" + std::to_string(beat.Triolet) + ")";
    return text;
}

std::string brokenInvariant(const cAccord& beat, const cPiste& track)
{
    if (beat.Notes.Nombre() != track.NbCordes)
        return "a beat has not one note for each string";
    if (beat.Duree < TDuree::Ronde || beat.Duree > TDuree::QCroche)
        return "a beat has no valid duration";
    if (!beat.EstNormal() && beat.ADesNotes())
        return "a rest or an empty beat holds notes";
    // Only a note marked DureePropre may differ from the rhythm of its beat.
    for (const cNote& note : beat.Notes)
        if (!note.DureePropre && note.Rythme() != beat.Rythme())
            return "a note does not follow its beat's rhythm";
    return {};
}

std::string brokenInvariant(const cPiste& track, int bars)
{
    if (track.NbCordes < MinCordes || track.NbCordes > MaxCordes)
        return "string count out of range";
    // Testing the smaller channel against 1 and the larger against NbCanaux covers both.
    if (track.Port < 1 || track.Port > NbPorts || std::min(track.Canal, track.CanalEffets) < 1 ||
        std::max(track.Canal, track.CanalEffets) > NbCanaux)
        return "port or channel out of range";
    if (track.Cellules.Nombre() != bars)
        return "a track has not one cell for each bar";
    for (const cMesurePiste& cell : track.Cellules) {
        if (cell.NbAccords() < 1 || cell.NbAccords() > MaxAccords)
            return "beat count out of range";
        for (const cAccord& beat : cell.Accords)
            if (std::string broken = brokenInvariant(beat, track); !broken.empty())
                return broken;
    }
    return {};
}

cPartition generatedScore(int tracks, int bars, TDuree value)
{
    cPartition score;
    score.InsererMesures(1, bars);
    const TRythme rhythm{value};
    for (int number = 1; number <= tracks; ++number) {
        // Tracks 1 to 4 get channels 3, 5, 7 and 1, each with the next one for effects, and then
        // the pattern repeats; channel 10, the usual drum channel, is not used.
        const int channel = number % 4 * 2 + 1;
        cPiste& track = score.InsererPiste(
            number, {.Nom = "Guitar " + std::to_string(number), .Canal = channel, .CanalEffets = channel + 1});
        // Starting from the track number makes neighbouring tracks differ, while each run gives
        // the same score.
        int step = number;
        for (cMesurePiste& cell : track.Cellules) {
            // The bar is filled exactly: a 4/4 bar takes 8 eighths or 4 quarters.
            cell.Accords = {static_cast<int>(TSignature{}.Longueur() / rhythm.Longueur()), cAccord(6, rhythm)};
            for (cAccord& beat : cell.Accords) {
                beat.Statut = TStatut::Normal;
                for (int voice = 1; voice <= 3; ++voice) {
                    // step % 4 + voice stays within strings 1 to 6, and the frets within 1 to 15.
                    // Step 1 gives strings 2, 3 and 4 at frets 6, 7 and 8.
                    cNote& note = beat.Notes[step % 4 + voice];
                    note.Type = TTypeNote::Normale;
                    note.Frette = static_cast<std::uint8_t>(step * 5 % 13 + voice);
                }
                ++step;
            }
        }
    }
    return score;
}

} // namespace

cPartition scoreOf(std::string_view notation, const TReglagesPiste& track)
{
    cPartition score;
    addTrack(score, notation, track);
    return score;
}

void addTrack(cPartition& score, std::string_view notation, const TReglagesPiste& track)
{
    const int number = score.NbPistes() + 1;
    score.InsererPiste(number, track);
    int bar = 0;
    for (const std::string& written : split(notation, '|')) {
        // Bars are added only when the notation is longer than the score; if it is shorter, the
        // remaining bars keep what they were created with.
        if (++bar > score.NbMesures())
            score.InsererMesures(bar);
        TListe<cAccord>& beats = score.MesurePiste(bar, number).Accords;
        // A bar comes with content of its own, which would otherwise precede the beats read here.
        beats.Vider();
        for (const std::string& beat : split(written, ' '))
            beats.Ajouter(parseBeat(beat, track.NbCordes));
    }
}

std::string notationOf(const cPartition& score, int track)
{
    std::string text;
    for (const cMesurePiste& cell : score.Pistes[track].Cellules) {
        // The bar sign goes before each bar but the first, and the blank before each beat but the
        // first: "0/1 r:2 | r:2 r".
        text += text.empty() ? "" : " |";
        for (const cAccord& beat : cell.Accords)
            text += (text.empty() ? "" : " ") + notationOf(beat);
    }
    return text;
}

std::string brokenInvariant(const cPartition& score)
{
    if (score.NbMesures() < 1 || score.NbMesures() > MaxMesures || score.NbPistes() < 1 || score.NbPistes() > MaxPistes)
        return "bar or track count out of range";
    if (score.Tempo < 1)
        return "no tempo";
    for (const cMesure& bar : score.Mesures)
        if (bar.Numerateur < 1 || bar.Denominateur < 1)
            return "a zero in a time signature";
    for (const cPiste& track : score.Pistes)
        if (std::string broken = brokenInvariant(track, score.NbMesures()); !broken.empty())
            return broken;
    // Borner leaves a valid cursor as it is, so a cursor it would move is out of place.
    return score.Borner(score.Curseur()) == score.Curseur() ? "" : "the cursor stands nowhere";
}

cPartition longScore(int bars)
{
    return generatedScore(16, bars, TDuree::Croche);
}

cPartition largestScore()
{
    // That makes 256 × 1024 × 4 = 1,048,576 beats, against 131,072 in the long score at its
    // default length.
    return generatedScore(MaxPistes, MaxMesures, TDuree::Noire);
}
