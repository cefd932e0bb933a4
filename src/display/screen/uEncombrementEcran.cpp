#include "display/screen/uEncombrementEcran.h"

#include "display/layout/uTons.h"
#include "display/screen/uDessinDiagramme.h"
#include "display/screen/uGlyphes.h"
#include "display/screen/uPlaceLettres.h"
#include "score/model/uArrondi.h"
#include "settings/uConfig.h"

namespace {

/// What the last beats of a bar may draw above the staff past its end, with the air after it: the diagram of the next
/// bar's first beat may start that far right of the closing line.
constexpr int DebordDessus = 8;
/// Farther than anything a system draws.
constexpr double Loin = 1e5;

bool EstMaigre(const cNote& note)
{
    return note.Fantome || note.Type == TTypeNote::Liee;
}

/// A slide, a hammer-on or a pull-off from a note of the beat to the next note played on its string in the cell.
bool LieeALaSuivante(const cMesurePiste& cellule, int numAccord, int corde)
{
    const auto& effets = cellule.Accords[numAccord].Notes[corde].Effets;
    if (!effets || !(effets->Glisse || effets->Hammer))
        return false;
    for (int suivant = numAccord + 1; suivant <= cellule.NbAccords(); ++suivant)
        if (cellule.Accords[suivant].Notes[corde].EstAttaquee())
            return true;
    return false;
}

} // namespace

void cEncombrementEcran::Preparer(const TParamEcran& parametres)
{
    param = parametres;
    polices = std::make_unique<TPolicesEcran>(param);
    largeursFantomes = {};
    const QFontMetrics chiffres(param.FontNotes.Fonte());
    for (int frette = 0; frette < static_cast<int>(largeursChiffres.size()); ++frette)
        largeursChiffres[static_cast<std::size_t>(frette)] = chiffres.horizontalAdvance(QString::number(frette));
    // Written as the drawing writes them, their tops half their font's height above the string.
    const auto depuisCorde = [](const cPolice& police, const QString& texte) {
        const auto [haut, bas] = police.EncreHauteur(texte);
        const int dessus = 1 - police.Hauteur() / 2;
        return std::pair(dessus + haut, dessus + bas);
    };
    encreChiffres = depuisCorde(polices->Notes, "0123456789");
    const auto maigres = depuisCorde(polices->NotesMaigres, "(0123456789x)L");
    const auto mortes = depuisCorde(polices->Notes, "x");
    encreAutres = {std::min(maigres.first, mortes.first), std::max(maigres.second, mortes.second)};
}

std::optional<int> cEncombrementEcran::LargeurFrettes(const cMesurePiste& cellule) const
{
    int largeur = 0;
    for (const cAccord& accord : cellule.Accords) {
        if (accord.Texte || accord.Diagramme || accord.Effets || accord.TableMix)
            return std::nullopt;
        for (const cNote& note : accord.Notes) {
            if (note.Effets)
                return std::nullopt;
            if (note.Type != TTypeNote::Aucune)
                largeur = std::max(largeur, LargeurNote(note));
        }
    }
    // The air between beats keeps a pixel of string between the gaps that two numbers clear in it.
    return largeur;
}

int cEncombrementEcran::LargeurNote(const cNote& note) const
{
    if (note.Type == TTypeNote::Normale && !note.Fantome)
        return largeursChiffres[note.Frette];
    if (note.Type == TTypeNote::Liee)
        return polices->NotesMaigres.Largeur("L");
    if (note.Type == TTypeNote::Morte)
        return (EstMaigre(note) ? polices->NotesMaigres : polices->Notes).Largeur(note.Fantome ? "(x)" : "x");
    int& largeur = largeursFantomes[note.Frette];
    if (largeur == 0)
        largeur = polices->NotesMaigres.Largeur(QString::fromStdString(TexteFrette(note)));
    return largeur;
}

void cEncombrementEcran::Emprises(const cMesurePiste& cellule, int numAccord, int nbCordes, int yHaut, int position,
                                  const TFinAlternative* fin, std::vector<TEmprise>& emprises) const
{
    const cAccord& accord = cellule.Accords[numAccord];
    const int nbNotes = std::min(nbCordes, accord.Notes.Nombre());
    const int retrait = fin && DiagrammeContreFin(param, accord, yHaut)
                            ? RetraitDiagramme(*polices, accord.Diagramme->Accord, *fin)
                            : 0;
    const TDecalagesLettres decalages = DecalagesLettresSiAccord(
        *polices, param, accord, nbCordes, [&](int corde) { return DemiLargeur(accord.Notes[corde]); }, retrait);
    for (int corde = 1; corde <= nbNotes; ++corde)
        Note(accord.Notes[corde], param.AffEff && LieeALaSuivante(cellule, numAccord, corde),
             yHaut + (corde - 1) * param.EspLignes, position, decalages.Bends[corde], emprises);
    AuDessus(accord, nbCordes, yHaut, position, retrait, decalages, emprises);

    const auto& effets = accord.Effets;
    if (effets && param.AffEff && (effets->BrushUp > 0 || effets->BrushDown > 0)) {
        // The arrow stands right of the beat, over the strings.
        const int yBas = yHaut + (nbCordes - 1) * param.EspLignes;
        emprises.push_back({position, -8, 13, static_cast<double>(yHaut + 1), static_cast<double>(yBas)});
    }
}

int cEncombrementEcran::DemiLargeur(const cNote& note) const
{
    const int largeur = note.Type != TTypeNote::Aucune ? LargeurNote(note) : polices->Notes.Largeur("  ");
    return (largeur + 1) / 2;
}

/// The number on its string, with what it carries: the bend to its right, the grace note to its left.
void cEncombrementEcran::Note(const cNote& note, bool lieeALaSuivante, int y, int position, int decalageBend,
                              std::vector<TEmprise>& emprises) const
{
    const bool ecrite = note.Type != TTypeNote::Aucune;
    if (!ecrite && !note.Effets)
        return;
    const int largeur = ecrite ? LargeurNote(note) : polices->Notes.Largeur("  ");
    const int demi = DemiLargeur(note);
    const double haut = y - param.EspLignes / 2;
    if (ecrite) {
        // The band of its string, and past it where a large font writes taller than the strings stand apart.
        const auto [dessus, dessous] = note.Type == TTypeNote::Normale && !note.Fantome ? encreChiffres : encreAutres;
        int droite = largeur - demi;
        if (config.ShowLetRingNotes && note.Effets.OuVide().LetRing)
            droite += polices->Notes.Largeur("..");
        // The line or the arc that joins it to the next number needs room to be seen: a digit's width.
        if (lieeALaSuivante)
            droite += largeursChiffres[0];
        emprises.push_back({position, static_cast<double>(demi), static_cast<double>(droite),
                            std::min(haut, static_cast<double>(y + dessus)),
                            std::max(haut + param.EspLignes, static_cast<double>(y + dessous))});
    }
    if (!note.Effets)
        return;

    const cEffets_Note& effets = *note.Effets;
    if (effets.Bend && param.AffEff)
        if (const QRect bend = EtendueBend(*polices, *effets.Bend, {demi + 1, y - 11}, decalageBend); !bend.isEmpty())
            emprises.push_back({position, static_cast<double>(-bend.left()), static_cast<double>(bend.right() + 1),
                                static_cast<double>(bend.top()), static_cast<double>(bend.bottom() + 1)});
    if (const auto& appogiature = effets.Appogiature) {
        const QString texte = TexteAppogiature(*appogiature);
        const int largeurGrace = polices->Petite.Largeur(texte);
        const int gauche = -demi - 4 - largeurGrace - (appogiature->Duree - 1);
        emprises.push_back({position, static_cast<double>(-gauche), static_cast<double>(gauche + largeurGrace),
                            static_cast<double>(y - 5), static_cast<double>(y - 5 + polices->Petite.Hauteur())});
    }
}

/// The beat's text, its chord and the letters and signs of its effects, and the wave of a vibrato or of the tremolo
/// bar at its least: what stands further right is measured with the next beat.
void cEncombrementEcran::AuDessus(const cAccord& accord, int nbCordes, int yHaut, int position, int retrait,
                                  const TDecalagesLettres& decalages, std::vector<TEmprise>& emprises) const
{
    const auto boite = [&](QRect zone) {
        emprises.push_back({position, static_cast<double>(-zone.left()), static_cast<double>(zone.right() + 1),
                            static_cast<double>(zone.top()), static_cast<double>(zone.bottom() + 1)});
    };
    for (const QRect& zone : BoitesDessus(*polices, param, accord, retrait, decalages))
        boite(zone.translated(0, yHaut));

    const auto& effets = accord.Effets;
    if (!effets || !param.AffEff || !(effets->Vibrato || effets->TremoloBar))
        return;
    std::vector<QRect> propres = BoitesBends(
        *polices, param, accord, nbCordes, [&](int corde) { return DemiLargeur(accord.Notes[corde]); }, decalages);
    std::ranges::copy(BoitesLettres(*polices, *effets, decalages), std::back_inserter(propres));
    for (const TOnde* onde : {effets->Vibrato ? &OndeVibrato : nullptr, effets->TremoloBar ? &OndeTremoloBar : nullptr})
        if (onde)
            boite(EtendueOnde(*onde, DebutOnde(*onde, propres), NbPeriodesMinimal).translated(0, yHaut));
}

void cEncombrementEcran::Fermer(int yHaut, int position, const TFermeture& fermeture,
                                std::vector<TEmprise>& emprises) const
{
    const double portee = yHaut - param.EspLignes / 2;
    // The closing line, over the strings and what hangs under them.
    emprises.push_back({position, 0, 2, portee, portee + Loin});
    emprises.push_back({position, -DebordDessus, 0, portee - Loin, portee});
    // A wave ends within its bar: over the line stands the next bar's number.
    const QRect onde = EtendueOnde(OndeTremoloBar, 0, NbPeriodesMinimal).translated(0, yHaut);
    emprises.push_back({position, static_cast<double>(AvantNumeroMesure(*polices, param)), 2,
                        static_cast<double>(onde.top()), static_cast<double>(onde.bottom() + 1)});

    // What is written at the line stands over it, clear of the fret numbers under it.
    const auto ecrit = [&](QRect zone) {
        zone.translate(fermeture.Ligne, yHaut);
        emprises.push_back({position, static_cast<double>(-zone.left()), static_cast<double>(zone.right() + 1),
                            static_cast<double>(zone.top()), std::min(portee, static_cast<double>(zone.bottom() + 1))});
    };
    if (param.AffNum && fermeture.NumeroSuivant > 0)
        ecrit(BoiteNumero(polices->Numeros, fermeture.NumeroSuivant));
    if (fermeture.Renvois > 1)
        ecrit(BoiteCompteRenvois(*polices, fermeture.Renvois, fermeture.NumeroSuivant));
}
