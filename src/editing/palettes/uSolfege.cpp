/*
 * Converts between MIDI pitches and staff steps in a key, and edits the cursor's beat with the
 * result. PositionNote picks a step, compares the semitones left over with what the key signature
 * adds there, and writes a sign just when they differ; HauteurEcrite goes the other way.
 * NotesDePortee applies this to the strings of the beat, and BasculerNoteEcrite searches that same
 * list to decide between deleting and adding.
 */
#include "editing/palettes/uSolfege.h"

#include "score/model/uLimites.h"

#include <algorithm>

namespace {

constexpr int NbDegresGamme = 7;

/// The degree of a step, 0 for C, and its octave. B sharp can fall one step under 0.
std::pair<std::size_t, int> DegreEtOctave(int pas)
{
    // Adding an octave first keeps the remainder from going negative: step -1 gives degree 6 in
    // octave -1. Steps below -7 are out of range.
    return {static_cast<std::size_t>((pas + NbDegresGamme) % NbDegresGamme), (pas + NbDegresGamme) / NbDegresGamme - 1};
}

int HauteurNaturelle(int pas)
{
    constexpr int DemiTons[] = {0, 2, 4, 5, 7, 9, 11};
    const auto [degre, octave] = DegreEtOctave(pas);
    return Octave * octave + DemiTons[degre];
}

/// The semitone that the key signature adds to a step, or takes from it.
int AlterationArmure(int pas, int tonalite)
{
    // Sharps come in the order F C G D A E B, and flats the other way round.
    constexpr int RangDuDiese[] = {2, 4, 6, 1, 3, 5, 7};
    const int rang = RangDuDiese[DegreEtOctave(pas).first];
    if (tonalite >= rang)
        return 1;
    // A flat comes in at rank 8 - rang, so B, with rang 7, is lowered from one flat on, and F,
    // with rang 1, at seven flats.
    return -tonalite > NbDegresGamme - rang ? -1 : 0;
}

/// The step of a pitch class within its octave.
int PasDansOctave(int classe, int tonalite)
{
    constexpr int EnDieses[] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    constexpr int EnBemols[] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
    constexpr int Do = 0;
    constexpr int Fa = 5;
    constexpr int Si = 11;
    if ((classe == Do && tonalite >= 2) || (classe == Fa && tonalite >= 6))
        return EnDieses[classe] - 1; // B sharp, E sharp
    // The result, 7, lies in the next octave: in six flats, pitch 59 becomes step 28 + 7 = 35, a C
    // lowered by one semitone.
    if (classe == Si && tonalite <= -6)
        return EnBemols[classe] + 1; // C flat
    return tonalite < 0 ? EnBemols[classe] : EnDieses[classe];
}

std::optional<int> MeilleureCorde(const cPiste& piste, const cAccord& accord, int hauteur)
{
    std::optional<int> meilleure;
    for (int corde = 1; corde <= piste.NbCordes; ++corde) {
        const std::optional<int> frette = piste.Frette(corde, hauteur);
        if (frette && accord.Notes[corde].Type != TTypeNote::Normale &&
            (!meilleure || frette < piste.Frette(*meilleure, hauteur)))
            meilleure = corde;
    }
    return meilleure;
}

} // namespace

TNoteEcrite PositionNote(int hauteur, int tonalite)
{
    const int pas = NbDegresGamme * (hauteur / Octave) + PasDansOctave(hauteur % Octave, tonalite);
    const int alteration = hauteur - HauteurNaturelle(pas);
    // With one sharp, pitch 54 falls on step 31, whose natural pitch is 53, and needs no sign as
    // the signature raises it; pitch 53 falls on the same step and gets a natural.
    if (alteration == AlterationArmure(pas, tonalite))
        return {pas};
    if (alteration == 0)
        return {pas, TAccident::Becarre};
    return {pas, alteration > 0 ? TAccident::Diese : TAccident::Bemol};
}

int HauteurEcrite(TNoteEcrite note, int tonalite)
{
    const int naturelle = HauteurNaturelle(note.Pas);
    switch (note.Accident) {
    case TAccident::Diese: return naturelle + 1;
    case TAccident::Bemol: return naturelle - 1;
    case TAccident::Becarre: return naturelle;
    case TAccident::Aucun: break;
    }
    return naturelle + AlterationArmure(note.Pas, tonalite);
}

std::vector<TNoteDePortee> NotesDePortee(const cPartition& partition)
{
    const cPiste& piste = partition.PisteEnCours();
    std::vector<TNoteDePortee> notes;
    for (int corde = 1; corde <= piste.NbCordes; ++corde) {
        const cNote& note = partition.AccordEnCours().Notes[corde];
        const int hauteur = piste.Hauteur(corde, note.Frette);
        // PositionNote divides the pitch into octave and pitch class, which needs a pitch of at
        // least 0.
        if (note.Type == TTypeNote::Normale && note.Frette <= MaxFrette && hauteur >= 0)
            notes.push_back({PositionNote(hauteur, partition.Tonalite), corde});
    }
    std::ranges::stable_sort(notes, {}, &TNoteEcrite::Pas);
    // Steps 30, 31 and 32 give first, second and first column: the third note is two steps above
    // the first and clears it.
    for (std::size_t rang = 1; rang < notes.size(); ++rang)
        notes[rang].Decalee = notes[rang].Pas - notes[rang - 1].Pas <= 1 && !notes[rang - 1].Decalee;
    return notes;
}

bool BasculerNoteEcrite(cPartition& partition, TNoteEcrite note)
{
    const cPartition::cAvisGroupe groupe(partition);
    const std::vector<TNoteDePortee> notes = NotesDePortee(partition);
    // The step alone decides, whatever accidental is asked for. If two strings share the step, the
    // one with the lower number loses its note, since the sort is stable.
    if (const auto pointee = std::ranges::find(notes, note.Pas, &TNoteEcrite::Pas); pointee != notes.end()) {
        partition.AllerCorde(pointee->Corde);
        partition.SupprimerNote();
        return true;
    }

    const cPiste& piste = partition.PisteEnCours();
    const int hauteur = HauteurEcrite(note, partition.Tonalite);
    const std::optional<int> corde = MeilleureCorde(piste, partition.AccordEnCours(), hauteur);
    if (!corde)
        return false;
    partition.AllerCorde(*corde);
    partition.DefinirFrette(*piste.Frette(*corde, hauteur));
    return true;
}
