// Fret numbers, the edit cursor, and where the signs of the effects go.

#include "display/screen/uDessinMesure.h"

#include "display/layout/uTons.h"

#include "display/screen/uGlyphes.h"
#include "display/screen/uPlaceLettres.h"
#include "score/model/uArrondi.h"

namespace {

/// An empty string is as wide as a digit, for the cursor's sake.
const QString Blancs = QStringLiteral("  ");

// The digits or sign of the note come from TexteFrette, which cEncombrementEcran also uses for the
// width of ghost notes, so the room kept and the text drawn agree.
QString Texte(const cNote& note)
{
    return QString::fromStdString(TexteFrette(note));
}

/// From nearly white for the softest note to black for the loudest.
QColor Nuance(TDynamique dynamique)
{
    // The shade darkens with the square of the level, and the floor of 3 keeps the softest from
    // fading into white: level 1 gives 255 - 12 = 243, level 2 gives 255 - 16 = 239, and level 8
    // gives 0. A level above 8 would leave the range of a colour.
    const int niveau = static_cast<int>(dynamique);
    const int gris = 255 - Arrondir(255 * std::max(3, niveau * niveau) / 64.0);
    return {gris, gris, gris};
}

} // namespace

// Measuring and drawing both choose the font here, so that a width is never taken from one font
// and the text written in the other.
const cPolice& cDessinMesure::PoliceNote(const cNote& note) const
{
    return note.Fantome || note.Type == TTypeNote::Liee ? polices.NotesMaigres : polices.Notes;
}

int cDessinMesure::DemiLargeur(const cNote& note) const
{
    // The half is rounded up, as DessinerNote and DessinerFond round it, so that the edges
    // computed here meet the text: a width of 7 gives 4. A tie is measured by its text even where
    // an arc replaces it.
    return (PoliceNote(note).Largeur(Texte(note)) + 1) / 2;
}

cCrayon cDessinMesure::EncreNote(int numAccord, const cNote& note) const
{
    // Playback wins over the shade of the dynamic, and the shade over the font's colour. Only the
    // last goes through Encre, so only there can a wrong cell turn a number to the warning colour.
    if (EstAllume(numAccord))
        return Crayon(Qt::red);
    return scene.Config.ShowDynamic ? Crayon(Nuance(note.Dynamique)) : Encre(polices.Notes.Couleur());
}

/// The text of the note step; a tie with a note to join is drawn as an arc, and writes nothing.
QString cDessinMesure::TexteNote(int numAccord, int corde) const
{
    const cNote& note = cellule.Accords[numAccord].Notes[corde];
    if (note.Type != TTypeNote::Liee)
        return Texte(note);
    // A tie writes an L when there is no earlier note to join or when that note is dead; otherwise
    // the empty text tells DessinerNote to draw the arc.
    const auto precedente = scene.Partition.NoteNonVidePrecedente(Position(numAccord, corde));
    return precedente && scene.Partition.Note(*precedente).Type != TTypeNote::Morte ? QString() : "L";
}

int cDessinMesure::DemiLargeur(int numAccord, int corde) const
{
    const QString texte = TexteNote(numAccord, corde);
    // Blanks stand in for an empty text, as in DessinerNote, so that the effects of an unwritten
    // note start from the same edge in both.
    return (PoliceNote(cellule.Accords[numAccord].Notes[corde]).Largeur(texte.isEmpty() ? Blancs : texte) + 1) / 2;
}

void cDessinMesure::DessinerNote(int numAccord, int corde, int decalageBend) const
{
    const cNote& note = cellule.Accords[numAccord].Notes[corde];
    // An empty string is still handled under the current beat, where the cursor's box may have to
    // be drawn, and when effects hang on it without a number.
    if (note.EstVide() && !note.Effets && !EstAccordEnCours(numAccord))
        return;

    QString texte = TexteNote(numAccord, corde);
    // The dereference relies on TexteNote: for a tie it returns an empty text only after finding
    // an earlier note. Loosening that rule there would break this line.
    if (note.Type == TTypeNote::Liee && texte.isEmpty())
        DessinerLiaison(numAccord, *scene.Partition.NoteNonVidePrecedente(Position(numAccord, corde)));

    const cPolice& police = PoliceNote(note);
    // The size is taken before the let-ring dots are added, so the number stays centred on its
    // beat and the dots run off to the right.
    const QSize taille(police.Largeur(texte.isEmpty() ? Blancs : texte), police.Hauteur());
    const int demiLargeur = (taille.width() + 1) / 2;
    // The background goes first, since it would wipe out the text.
    DessinerFond(numAccord, corde, taille, !texte.isEmpty());
    if (!texte.isEmpty()) {
        if (scene.Config.ShowLetRingNotes && note.Effets.OuVide().LetRing)
            texte += "..";
        EncreNote(numAccord, note)
            .Texte(police, xAccords[numAccord] - demiLargeur, Y(corde) - taille.height() / 2 + 1, texte);
    }
    if (note.Effets)
        DessinerEffetsNote(numAccord, corde, demiLargeur, decalageBend);
}

/// The cursor's box, or else a gap in the string and in the stem for the text to stand in.
void cDessinMesure::DessinerFond(int numAccord, int corde, QSize taille, bool ecrite) const
{
    const int x = xAccords[numAccord];
    const int y = Y(corde);
    // The zone leaves 2 pixels on each side of the text: at x = 100 with a width of 7 it runs from
    // 100 - 4 - 2 = 94 to 94 + 7 + 4 = 105.
    const int debut = x - (taille.width() + 1) / 2 - 2;
    const int fin = debut + taille.width() + 4;
    // Strings count from 1, so -1 matches neither this string nor the one above it. During
    // playback the cursor has no box.
    const int cordeCurseur = EstAccordEnCours(numAccord) && !enLecture ? scene.Partition.Curseur().NumCorde : -1;
    const cCrayon gomme = Crayon(VersQColor(param.ColBackG));

    if (corde == cordeCurseur) {
        const int haut = y - taille.height() / 2 + 2;
        const int bas = y + taille.height() / 2;
        // The inner block, one pixel smaller on each side, leaves the black one showing as a
        // frame. Between two digits of a number it takes the background colour instead of yellow.
        Crayon(Qt::black).Bloc(debut, haut, fin, bas);
        (scene.Partition.DeuxiemeChiffre ? gomme : Crayon(Qt::yellow)).Bloc(debut + 1, haut + 1, fin - 1, bas - 1);
    } else if (ecrite) {
        gomme.Horizontale(debut, fin, y);
        // A cursor on the string above keeps its lower edge.
        gomme.Verticale(x - 1, corde - 1 == cordeCurseur ? y - 2 : y - 5, y + 7);
    }
}

void cDessinMesure::DessinerLiaison(int numAccord, const TPositionCurseur& precedente) const
{
    const cMiseEnPage& miseEnPage = scene.MiseEnPage;
    // An arc needs both ends on the same line of the layout.
    if (miseEnPage.Mesures()[precedente.NumMesure].Ligne != miseEnPage.Mesures()[numMesure].Ligne)
        return;
    // Within the bar the beat's place is already known; for an earlier bar the layout gives it,
    // and subtracting `gauche` brings it into the band: 350 with the band starting at 300 gives
    // 50.
    const int depart = precedente.NumMesure == numMesure
                           ? xAccords[precedente.NumAccord]
                           : miseEnPage.XAccords(precedente.NumMesure, numPiste)[precedente.NumAccord] - gauche;
    DessinerArcDessous(Encre(param.ColRythm), depart + DemiLargeur(scene.Partition.Note(precedente)),
                       xAccords[numAccord] - 1, Y(precedente.NumCorde));
}

void cDessinMesure::DessinerEffetsNote(int numAccord, int corde, int demiLargeur, int decalageBend) const
{
    // The note must have effects; DessinerNote checks this before the call.
    const cEffets_Note& effets = *cellule.Accords[numAccord].Notes[corde].Effets;
    const int x = xAccords[numAccord];
    if (effets.Bend && param.AffEff)
        DessinerBend(Encre(param.ColEff), polices, *effets.Bend, {x + demiLargeur + 1, Y(corde) - 11}, decalageBend);
    if (effets.Hammer && param.AffEff)
        DessinerHammerPull(numAccord, corde, demiLargeur);
    if (effets.Glisse && param.AffEff)
        DessinerGlissement(numAccord, corde, demiLargeur);
    // The grace note does not depend on AffEff, unlike the three effects above, and
    // cEncombrementEcran::Note keeps room for it on the same terms.
    if (effets.Appogiature)
        DessinerGraceNote(*effets.Appogiature, x - demiLargeur, Y(corde));
}

std::optional<int> cDessinMesure::AttaqueSuivante(int numAccord, int corde) const
{
    // Beats count from 1, and the increment comes before the test, so the beat itself is skipped.
    // The search stops at the end of the cell: a note in the next bar is not found.
    while (++numAccord <= cellule.NbAccords())
        if (cellule.Accords[numAccord].Notes[corde].EstAttaquee())
            return numAccord;
    return std::nullopt;
}

void cDessinMesure::DessinerHammerPull(int numAccord, int corde, int demiLargeur) const
{
    const int x = xAccords[numAccord];
    const auto suivante = AttaqueSuivante(numAccord, corde);
    // The arc ends at the left edge of the next number, or 20 pixels on if the cell has none. From
    // x = 100 to a beat at 140, both half widths being 4, it runs from 101 to 137.
    const int arrivee = suivante ? xAccords[*suivante] - DemiLargeur(cellule.Accords[*suivante].Notes[corde]) : x + 20;
    DessinerArcDessus(Encre(param.ColEff), x + demiLargeur - 3, arrivee + 1, Y(corde));
}

void cDessinMesure::DessinerGlissement(int numAccord, int corde, int demiLargeur) const
{
    const cCrayon crayon = Encre(param.ColEff);
    const int debut = xAccords[numAccord] + demiLargeur + 1;
    const int y = Y(corde);
    const auto suivante = AttaqueSuivante(numAccord, corde);
    // With no number to reach, a short level line above the string stands for the slide.
    if (!suivante) {
        crayon.Horizontale(debut, xAccords[numAccord] + 17, y - 3);
        return;
    }

    const cPartition& partition = scene.Partition;
    // A tied note takes its starting fret from the struck note before it, and there may be none.
    std::optional<TPositionCurseur> depart = Position(numAccord, corde);
    if (partition.Note(*depart).Type == TTypeNote::Liee)
        depart = partition.NoteAttaqueePrecedente(*depart);
    // A dead note counts as fret 0 when the direction is chosen.
    const auto frette = [](const cNote& note) { return note.Type == TTypeNote::Morte ? 0 : note.Frette; };
    const cNote& arrivee = cellule.Accords[*suivante].Notes[corde];
    // Ordinates grow downwards, so 2 starts the line below the string and ends it above: frets 5
    // to 7 rise, 7 to 5 fall. Equal frets or an unknown start also rise.
    const int montee = depart && frette(arrivee) < frette(partition.Note(*depart)) ? -2 : 2;
    crayon.Ligne({QPoint(debut, y + montee), QPoint(xAccords[*suivante] - DemiLargeur(arrivee) - 3, y - montee)});
}

void cDessinMesure::DessinerGraceNote(const cEffet_Appogiature& appogiature, int droite, int y) const
{
    const QString texte = TexteAppogiature(appogiature);
    const int largeur = polices.Petite.Largeur(texte);
    // A longer grace note stands further left: with its right limit at 96, a width of 5 and a
    // duration of 3, x = 96 - 4 - 5 - 2 = 85. cEncombrementEcran::Note repeats this sum, so the
    // two must change together.
    const int x = droite - 4 - largeur - (appogiature.Duree - 1);
    Crayon(VersQColor(param.ColBackG)).Horizontale(x - 1, x + largeur + 1, y);
    Encre(polices.Notes.Couleur()).Texte(polices.Petite, x, y - 5, texte);
}

void cDessinMesure::DessinerEffetsAccord(int numAccord, const TDecalagesLettres& decalages) const
{
    // The beat must have effects, as the optional is read without a test.
    const cEffets_Accord& effets = *cellule.Accords[numAccord].Effets;
    const cCrayon crayon = Encre(param.ColEff);
    const int x = xAccords[numAccord];
    const auto place = numAccord < cellule.NbAccords() ? std::optional(xAccords[numAccord + 1] - x) : std::nullopt;

    if (effets.Vibrato || effets.TremoloBar) {
        const cAccord& accord = cellule.Accords[numAccord];
        // The boxes count from the beat's abscissa and the top string, the frame in which the
        // wave's start is sought.
        std::vector<QRect> propres = BoitesBends(
            polices, param, accord, nbCordes, [&](int corde) { return DemiLargeur(numAccord, corde); }, decalages);
        std::ranges::copy(BoitesLettres(polices, effets, decalages), std::back_inserter(propres));
        // Ahead stand the next beat's letters, or the closing line with the next bar's number over it and the count
        // of a repeat before that number.
        std::vector<QRect> devant;
        // The next beat's boxes count from its own place, so they are moved by the distance
        // between the two.
        if (place) {
            for (const QRect& boite : BoitesDessus(polices, param, cellule.Accords[numAccord + 1],
                                                   RetraitAccord(numAccord + 1), Decalages(numAccord + 1)))
                devant.push_back(boite.translated(*place, 0));
        } else {
            const int ligne = xFin - x;
            // From the top of the band down to the lowest string, hence a height of yBas from
            // -yHaut.
            devant.emplace_back(ligne - AvantNumeroMesure(polices, param), -yHaut, 2, yBas);
            if (param.AffNum && numMesure < scene.Partition.NbMesures())
                devant.push_back(BoiteNumero(polices.Numeros, numMesure + 1).translated(ligne, 0));
            if (mesure.RenvoiFin > 1)
                devant.push_back(BoiteCompteRenvois(polices, mesure.RenvoiFin, numMesure + 1).translated(ligne, 0));
        }
        for (const TOnde* onde :
             {effets.Vibrato ? &OndeVibrato : nullptr, effets.TremoloBar ? &OndeTremoloBar : nullptr})
            if (onde) {
                // Each wave starts clear of the beat's own signs, then gets as many periods as fit
                // before what stands ahead.
                const int debut = DebutOnde(*onde, propres);
                DessinerOnde(crayon, *onde, {x + debut, yHaut - 12}, NbPeriodesOnde(*onde, debut, place, devant));
            }
    }
    if (const QString lettres = LettresHarmoniques(effets); !lettres.isEmpty())
        crayon.TexteCentre(polices.Petite, x - 1 + decalages.Harmoniques, yHaut - 15, lettres);
    if (const QString lettre = LettreTapSlapPop(effets); !lettre.isEmpty())
        crayon.Texte(polices.Petite, x - 3 + decalages.TapSlapPop, yHaut - 14, lettre);
    if (effets.CoupVB > 0)
        DessinerTremoloBarre(crayon, polices, effets.CoupVB, {x, yHaut - 9});
    // The two strokes differ in the order of their ends: bottom to top here, top to bottom below.
    if (effets.BrushUp > 0)
        DessinerBrush(crayon, x + 10, yBas - 2, yHaut + 2);
    if (effets.BrushDown > 0)
        DessinerBrush(crayon, x + 10, yHaut + 2, yBas - 2);
}
