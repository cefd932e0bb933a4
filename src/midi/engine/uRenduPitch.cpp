// Bends, slides, dives and vibrato as pitch-bend curves on the effects channel.

#include "midi/engine/uRendu.h"
#include "score/model/uArrondi.h"

#include <utility>

namespace {

constexpr int Centre = platform::pitchBendCentre;

double DemiTons(int centiemesDeTon)
{
    return 2.0 * centiemesDeTon / UnTon;
}

} // namespace

int cRenduPiste::OctetPitch(double demiTons) const
{
    return std::clamp(Centre + Arrondir(demiTons * Centre / PlageBend(Limite())), 0, MaxValeurMidi);
}

void cRenduPiste::AjouterPitch(double temps, int octet)
{
    AjouterEvt(temps, platform::MidiMessage::make(platform::MidiKind::PitchBend, Piste().CanalEffets, 0, octet));
}

void cRenduPiste::PreparerBend(const TAttaque& attaque, const cEffet_Bend& bend)
{
    constexpr int Pas = 16;
    constexpr int Amplitude = 10;
    constexpr int Ondulation[] = {Amplitude, 0, -Amplitude, 0};
    if (Limite() && bend.ValeurMax() > UnTon)
        return;

    const double duree = DureeNote(attaque.Position);
    const bool vibrato = partition.Accord(attaque.Position).Effets.OuVide().Vibrato;
    std::size_t phase = 0;
    std::optional<int> precedent;
    // A point after the return to the centre would leave the channel out of tune.
    for (int instant = 0; instant + attaque.Retard <= duree;) {
        const cEffet_Forme point = bend.ValeurA(Arrondir(instant / duree * FinDuBend), vibrato);
        int valeur = point.Valeur;
        if (point.Vibrato > 0) {
            valeur += Ondulation[phase++ % std::size(Ondulation)];
            // A string cannot wobble below its fret, nor a limited port above its range.
            if (point.Valeur == 0)
                valeur += Amplitude;
            else if (Limite() && point.Valeur == UnTon)
                valeur -= Amplitude;
        }
        const int octet = OctetPitch(DemiTons(valeur));
        if (std::exchange(precedent, octet) != octet || point.Vibrato > 0)
            AjouterPitch(attaque.Temps + attaque.Retard + instant, octet);
        instant += Pas * (point.Vibrato + 1);
    }
    AjouterPitch(attaque.Temps + duree, Centre);
}

void cRenduPiste::PreparerSlide(const TAttaque& attaque)
{
    const std::optional<TPositionCurseur> cible = partition.DureeSonore(attaque.Position).Fin;
    if (!cible || !partition.Note(*cible).EstAttaquee())
        return;
    const int ecart =
        Hauteur(attaque, partition.Note(*cible).Frette) - Hauteur(attaque, partition.Note(attaque.Position).Frette);
    const double duree = DureeNote(attaque.Position);
    const double debut = attaque.Temps + attaque.Retard;

    // The frets in between share the second half of the note; the last one is the next note's to sound.
    const int nbFrettes = std::abs(ecart) - 1;
    const int sens = ecart < 0 ? -1 : 1;
    if (nbFrettes < 1)
        AjouterPitch(debut + Arrondir(0.8 * duree), OctetPitch(sens));
    for (int frette = 0; frette < nbFrettes; ++frette)
        AjouterPitch(debut + Arrondir(duree / 2 + frette * duree / 2 / nbFrettes), OctetPitch(sens * (frette + 1)));
    AjouterPitch(debut + Arrondir(duree), Centre);
}

void cRenduPiste::PreparerBarreTremolo(const TAttaque& attaque, int profondeur)
{
    /// When, in sixteenths of the note, and how deep, in eighths of the dive.
    constexpr std::pair<int, int> Courbe[] = {{1, 2}, {2, 4}, {3, 6}, {4, 8},  {5, 8},  {6, 7},
                                              {7, 6}, {8, 5}, {9, 4}, {10, 3}, {11, 2}, {14, 1}};
    if (Limite() && profondeur > UnTon)
        return;

    const double duree = DureeAccord(attaque.Position);
    const double pas = std::trunc(duree / 16);
    const int demiTons = Arrondir(DemiTons(profondeur));
    for (const auto& [instant, huitiemes] : Courbe)
        AjouterPitch(attaque.TempsAccord + instant * pas, OctetPitch(-demiTons * huitiemes / 8.0));
    AjouterPitch(attaque.TempsAccord + duree, Centre);
}

void cRenduPiste::PreparerVibrato(const TAttaque& attaque, bool large)
{
    const int periode = large ? 100 : 80;
    // A hand only raises the pitch; the bar swings it both ways.
    const auto cycle = large ? std::array{-40, 40} : std::array{0, 18};

    const double duree = DureeAccord(attaque.Position);
    std::size_t phase = 0;
    for (int instant = periode; instant + attaque.Retard <= duree; instant += periode)
        AjouterPitch(attaque.TempsAccord + attaque.Retard + instant, OctetPitch(DemiTons(cycle[phase++ % 2])));
    AjouterPitch(attaque.TempsAccord + duree, Centre);
}
