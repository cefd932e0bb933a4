/*
 * Draws one track as text tablature. GenererTablature begins with the header, then draws each bar
 * on a blank cPortee of its own, because a bar's width is known only once it is drawn, and appends
 * it to the current system, which goes out to the text first when the bar does not fit. Within a
 * cPortee, Largeur is the shared writing position: Ecrire places text relative to it without
 * moving it, so the code writes on all the strings and then advances it. The string lines are
 * filled with dashes beforehand, so advancing alone is enough to draw an empty stretch.
 */
#include "score/files/uExportASCII.h"

#include "score/chords/uNotesAccord.h"
#include "score/model/uArrondi.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace {

/// Writes from a column counted from 0, and drops what falls outside the line.
void Inscrire(std::string& ligne, int colonne, std::string_view texte)
{
    for (const char signe : texte) {
        if (colonne >= 0 && colonne < std::ssize(ligne))
            ligne[static_cast<std::size_t>(colonne)] = signe;
        // The column moves on even past a dropped character, so a text placed at -2 loses its
        // first two characters and the rest stays in place.
        ++colonne;
    }
}

int Taille(std::string_view texte)
{
    return static_cast<int>(texte.size());
}

/// A stretch of tablature, a bar or a whole system: line 0 for the chord names, then one for each string.
class cPortee {
public:
    cPortee(int nbCordes, int nbColonnes)
        : lignes(static_cast<std::size_t>(nbCordes) + 1, std::string(static_cast<std::size_t>(nbColonnes), '-'))
    {
        std::ranges::fill(lignes.front(), ' ');
    }

    /// The columns used so far, where the next text goes. It may pass the end of the lines.
    int Largeur = 0;

    int NbCordes() const { return static_cast<int>(lignes.size()) - 1; }

    /// What the line holds in the column just before the next text.
    char Precedent(int ligne) const
    {
        const std::string& texte = lignes[static_cast<std::size_t>(ligne)];
        return Largeur > 0 && Largeur <= std::ssize(texte) ? texte[static_cast<std::size_t>(Largeur - 1)] : ' ';
    }

    void Ecrire(int ligne, std::string_view texte, int decalage = 0)
    {
        Inscrire(lignes[static_cast<std::size_t>(ligne)], Largeur + decalage, texte);
    }

    void Barres(int nombre)
    {
        for (; nombre > 0; --nombre, ++Largeur)
            for (int corde = 1; corde <= NbCordes(); ++corde)
                Ecrire(corde, "|");
    }

    int NbBarresFinales() const
    {
        const std::string_view ligne = Utilisee(lignes[1]);
        // A system that ran past the end of its lines lost its last bar lines there, so it counts
        // as having none. An empty system gives 0 as well.
        return Taille(ligne) < Largeur ? 0 : ligne.ends_with("||") ? 2 : ligne.ends_with('|') ? 1 : 0;
    }

    void Ajouter(const cPortee& mesure)
    {
        for (int numero = 0; const std::string& ligne : mesure.lignes)
            Ecrire(numero++, mesure.Utilisee(ligne));
        // The full width is added even when the text was clipped, which is how NbBarresFinales
        // recognises an overfull system.
        Largeur += mesure.Largeur;
    }

    std::string Texte() const
    {
        std::string texte;
        for (const std::string& ligne : lignes)
            texte.append(Utilisee(ligne)).append("\n");
        return texte + "\n\n";
    }

private:
    std::string_view Utilisee(std::string_view ligne) const
    {
        // Largeur may exceed the line, and substr then stops at the line's end. Text beyond
        // Largeur, such as a long chord name over a short bar, is cut off.
        return ligne.substr(0, static_cast<std::size_t>(Largeur));
    }

    std::vector<std::string> lignes;
};

std::string EcrireEntete(const cInformations& informations, const cPiste& piste, int nbColonnes)
{
    const auto ligne = [&](int colonne, std::string_view texte) {
        std::string blancs(static_cast<std::size_t>(nbColonnes), ' ');
        Inscrire(blancs, colonne, texte);
        return blancs + '\n';
    };
    std::string entete;
    // The title sits one column left of centre: 10 characters in 80 columns start at column 34. A
    // title wider than the line gets a negative column, and Inscrire cuts its beginning.
    if (!informations.Titre.empty())
        entete += ligne(Arrondir((nbColonnes - Taille(informations.Titre)) / 2.0 - 1), informations.Titre) + "\n\n";
    if (!informations.Auteur.empty())
        entete += ligne(nbColonnes - Taille(informations.Auteur), informations.Auteur);
    const std::string capo = piste.Capo > 0 ? " (Capo " + std::to_string(piste.Capo) + ")" : "";
    for (const std::string& texte : {piste.Nom + capo, informations.Instructions})
        if (!texte.empty())
            entete += texte + '\n';
    if (!informations.Auteur.empty() || !informations.Instructions.empty())
        entete += "\n\n\n";
    return entete;
}

void EcrireAccordage(cPortee& portee, const cPiste& piste)
{
    int largeur = 0;
    for (int corde = 1; corde <= piste.NbCordes; ++corde)
        largeur = std::max(largeur, Taille(NomNote(piste.Accordage[corde], true)));
    for (int corde = 1; corde <= piste.NbCordes; ++corde) {
        std::string nom(NomNote(piste.Accordage[corde], true));
        // Shorter names are padded to the widest one, with blanks replacing the dashes, so that
        // every string starts in the same column.
        nom.resize(static_cast<std::size_t>(largeur), ' ');
        portee.Ecrire(corde, nom);
    }
    portee.Largeur += largeur;
}

/// The two dots of a repeat sign, about the middle of the staff; false on seven strings, which have none.
bool EcrirePoints(cPortee& portee)
{
    if (portee.NbCordes() == MaxCordes)
        return false;
    const int haut = portee.NbCordes() / 2;
    portee.Ecrire(haut, "*");
    portee.Ecrire(portee.NbCordes() + 1 - haut, "*");
    return true;
}

/// There is room for one letter after a fret.
std::string_view LettreEffet(const cAccord& accord, const cNote& note)
{
    const cEffets_Note& deNote = note.Effets.OuVide();
    const cEffets_Accord& dAccord = accord.Effets.OuVide();
    const TTypeBend bend = deNote.Bend ? deNote.Bend->Type : TTypeBend::Aucun;
    // The first true entry wins, so the order matters: a released bend also has a Bend, and would
    // come out as a plain "b" if that were tested first.
    const std::pair<bool, std::string_view> parPriorite[] = {
        {bend == TTypeBend::BendRelease || bend == TTypeBend::PreBendRelease, "r"},
        {deNote.Bend.has_value(), "b"},
        {deNote.Glisse, "/"},
        {deNote.Hammer, "h"},
        {dAccord.TapSlapPop == TTapSlapPop::Slap, "s"},
        {dAccord.TapSlapPop == TTapSlapPop::Tapping, "t"},
        {dAccord.Vibrato, "~"},
    };
    for (const auto& [present, lettre] : parPriorite)
        if (present)
            return lettre;
    return {};
}

/// One dash for each sixteenth, from one to a whole note's worth.
int Avance(const TRythme& rythme)
{
    constexpr int TicksParTiret = TicksParNoire / 4;
    // A quarter note gives 4. The minimum of 1 guarantees a column for the letter that
    // EcrireAccord writes after a fret.
    return std::clamp(static_cast<int>(rythme.LongueurSansTriolet()) / TicksParTiret, 1, 16);
}

void EcrireAccord(cPortee& portee, const cAccord& accord)
{
    if (accord.Diagramme)
        portee.Ecrire(0, accord.Diagramme->Accord.Nom);
    // A fret right after a bend's letter would be read back as the pitch bent to, so a dash keeps them apart.
    const auto colle = [&](int corde) {
        const cNote& note = accord.Notes[corde];
        const char lettre = portee.Precedent(corde);
        return note.Type == TTypeNote::Normale && (lettre == 'b' || lettre == 'r');
    };
    // One string in that case shifts the whole beat, so its notes stay in one column: "7b"
    // followed at once by a 9 becomes "7b-9". A dead note needs no dash, since its "x" cannot be
    // read as a pitch.
    if (std::ranges::any_of(std::views::iota(1, portee.NbCordes() + 1), colle))
        ++portee.Largeur;
    int largeur = 0;
    for (int corde = 1; corde <= portee.NbCordes(); ++corde) {
        const cNote& note = accord.Notes[corde];
        // A string without an attacked note keeps its dashes, and a beat without any still
        // advances by its duration.
        if (!note.EstAttaquee())
            continue;
        const std::string frette = note.Type == TTypeNote::Morte ? "x" : std::to_string(note.Frette);
        portee.Ecrire(corde, frette);
        portee.Ecrire(corde, LettreEffet(accord, note), Taille(frette));
        // The letter is not counted, as it takes the first of the columns that Avance adds. Fret
        // 12 on a quarter note uses 2 + 4 columns.
        largeur = std::max(largeur, Taille(frette));
    }
    portee.Largeur += largeur + Avance(accord);
}

void EcrireRenvoiFin(cPortee& portee, int nbRenvois)
{
    if (nbRenvois >= 2) {
        // It ends above the last bar line.
        const std::string fois = std::to_string(nbRenvois) + 'x';
        // With the dots in column 0 and the bar lines in 1 and 2, "3x" starts in column 1 and
        // "10x" in column 0.
        portee.Ecrire(0, fois, 3 - Taille(fois));
    }
    EcrirePoints(portee);
    ++portee.Largeur;
    // This is the first line of the closing pair; EcrireMesure adds the second.
    portee.Barres(1);
}

/// `barresAvant` bar lines already end the system, and serve for this bar's opening ones.
void EcrireMesure(cPortee& portee, const cPartition& partition, const cPiste& piste, int numMesure, int barresAvant)
{
    const cMesure& mesure = partition.Mesures[numMesure];
    if (numMesure == 1)
        EcrireAccordage(portee, piste);
    // The opening is brought up to two bar lines: one more after a system that ends with a single
    // line, none after a double one.
    if (numMesure == 1 || mesure.RenvoiDebut)
        portee.Barres(2 - barresAvant);
    if (mesure.RenvoiDebut && EcrirePoints(portee))
        ++portee.Largeur;
    portee.Largeur += 2;
    for (const cAccord& accord : piste.Cellules[numMesure].Accords)
        EcrireAccord(portee, accord);
    if (mesure.RenvoiFin > 0)
        EcrireRenvoiFin(portee, mesure.RenvoiFin);
    portee.Barres(numMesure == partition.NbMesures() && mesure.RenvoiFin == 0 ? 2 : 1);
}

} // namespace

std::string GenererTablature(const cPartition& partition, int numPiste, int nbColonnes)
{
    const cPiste& piste = partition.Pistes[numPiste];
    const cPortee vierge(piste.NbCordes, nbColonnes);
    std::string texte = EcrireEntete(partition.Informations, piste, nbColonnes);
    cPortee systeme = vierge;
    for (int numMesure = 1; numMesure <= partition.NbMesures(); ++numMesure) {
        cPortee mesure = vierge;
        EcrireMesure(mesure, partition, piste, numMesure, systeme.NbBarresFinales());
        // A bar that exactly fills the line still fits. The first test keeps a bar wider than the
        // line from sending out an empty system before it.
        if (systeme.Largeur > 0 && systeme.Largeur + mesure.Largeur > nbColonnes)
            texte += std::exchange(systeme, vierge).Texte();
        systeme.Ajouter(mesure);
    }
    // The loop sends out a system only when a further bar needs room, so the last one is still
    // waiting here.
    return texte + systeme.Texte();
}
