#include "display/layout/uTons.h"
#include "display/print/uSysteme.h"

#include <QtMath>
#include <cmath>

namespace {

QString TexteDe(const cNote& note)
{
    return QString::fromStdString(TexteFrette(note));
}

double DemiLargeur(const TSysteme& s, const cNote& note)
{
    return s.Styles.Notes.Largeur(TexteDe(note)) / 2;
}

TPositionCurseur PositionDe(const TSysteme& s, const TAccordImp& a, int corde)
{
    return {s.Page.Partition.Curseur().NumPiste, a.NumMesure, a.NumAccord, corde};
}

/// Interrupts the string under a text.
void EffacerCorde(const TSysteme& s, int corde, double gauche, double droite)
{
    constexpr double Debord = 0.3;
    constexpr double Bavure = 0.1;
    s.Feuille.Bloc({gauche - Debord, s.Y(corde) - Bavure}, {droite + Debord, s.Y(corde) + EpaisseurCorde + Bavure},
                   Qt::white);
}

void EcrireSurCorde(const TSysteme& s, int corde, const cFontePapier& fonte, const QString& texte, double x,
                    Qt::Alignment ancrage)
{
    const double largeur = fonte.Largeur(texte);
    const double droite = ancrage == MilieuDroite ? x : x + largeur / 2;
    EffacerCorde(s, corde, droite - largeur, droite);
    s.Feuille.Texte(fonte, texte, {x, s.Y(corde)}, ancrage);
}

/// An arc from the note that the tie continues, or "L" when there is nothing to continue.
void ImprimerLiaison(const TSysteme& s, const TAccordImp& a, int corde)
{
    const cPartition& partition = s.Page.Partition;
    const auto origine = partition.NoteNonVidePrecedente(PositionDe(s, a, corde));
    if (!origine || partition.Note(*origine).Type == TTypeNote::Morte) {
        EcrireSurCorde(s, corde, s.Styles.Notes, "L", a.X, Qt::AlignCenter);
    } else if (origine->NumMesure >= s.Ligne.Mesures.Debut) {
        constexpr double Creux = 1.125;
        const cAccord& precedent = partition.Accord(*origine);
        double gauche = s.Page.XImp(origine->NumMesure, origine->NumAccord);
        if (BrushImprime(precedent, s.Param)) // the arc starts past the arrow
            gauche = std::min(gauche + s.Styles.DecalageBrush(precedent) + 1.1, a.X - 1.5);
        else
            gauche += DemiLargeur(s, partition.Note(*origine));
        const double y = s.Y(corde + 0.4);
        s.Feuille.Arc({QPointF(gauche, y - Creux), QPointF(a.X, y + Creux)}, 180, 180, TraitMoyen);
    }
}

/// What a hammer-on, a pull-off or a slide spans.
struct TConnexion {
    double Gauche;
    double Droite;
    bool Descend;

    double Milieu() const { return (Gauche + Droite) / 2; }
};

/// The first beat of a cell, from `depuis` on, that strikes the string; 0 when none does.
int ProchaineAttaque(const cMesurePiste& cellule, int depuis, int corde)
{
    for (int rang = depuis; rang <= cellule.NbAccords(); ++rang)
        if (cellule.Accords[rang].Notes[corde].EstAttaquee())
            return rang;
    return 0;
}

TConnexion Connexion(const TSysteme& s, const TAccordImp& a, int corde)
{
    constexpr double Jour = 0.5;
    constexpr double PlusCourte = 2;
    const cNote& note = a.Accord.Notes[corde];
    TConnexion connexion{a.X + DemiLargeur(s, note) + Jour, a.X + PorteeSansSuite - Jour, false};

    if (const int rang = ProchaineAttaque(a.Cellule, a.NumAccord + 1, corde)) {
        const cNote& suivante = a.Cellule.Accords[rang].Notes[corde];
        connexion.Droite = s.Page.XImp(a.NumMesure, rang) - DemiLargeur(s, suivante) - Jour;
        connexion.Descend = suivante.Frette < note.Frette;
    } else if (a.NumMesure < s.Page.Partition.NbMesures()) {
        // The sign stops short of a note in the next bar, but it still tells which way the hand goes.
        const cMesurePiste& cellule = s.Page.Piste.Cellules[a.NumMesure + 1];
        const int arrivee = ProchaineAttaque(cellule, 1, corde);
        connexion.Descend = arrivee > 0 && cellule.Accords[arrivee].Notes[corde].Frette < note.Frette;
    }

    if (const double manque = PlusCourte - (connexion.Droite - connexion.Gauche); manque > 0) {
        connexion.Gauche -= manque / 2;
        connexion.Droite += manque / 2;
    }
    return connexion;
}

/// The small letters of an effect, standing on `base`.
void EcrireEffet(const TSysteme& s, const QString& texte, double x, double base)
{
    s.Feuille.Texte(s.Styles.FontEff_Prt, texte, {x, base - 0.8 * s.Styles.FontEff_Prt.Hauteur()}, HautCentre);
}

void ImprimerHammerPull(const TSysteme& s, int corde, const TConnexion& c)
{
    const double sommet = s.Y(corde - 0.35);
    EcrireEffet(s, c.Descend ? "PO" : "HO", c.Milieu(), sommet - 0.2);
    s.Feuille.Arc({QPointF(c.Gauche, sommet), QPointF(c.Droite, s.Y(corde + 0.15))}, 0, 180, TraitFin);
}

void ImprimerGlissement(const TSysteme& s, int corde, const TConnexion& c)
{
    const double pente = c.Descend ? 0.25 : -0.25;
    // Above the line's higher end, so that neither the line nor the string runs through the letters.
    EcrireEffet(s, "sl.", c.Milieu(), s.Y(corde - 0.25));
    s.Feuille.Trait({{c.Gauche, s.Y(corde - pente)}, {c.Droite, s.Y(corde + pente)}}, TraitFin);
}

void ImprimerBend(const TSysteme& s, const TAccordImp& a, int corde, const cEffet_Bend& bend)
{
    const double bord = a.X + DemiLargeur(s, a.Accord.Notes[corde]);
    constexpr double Barbe = 0.8;
    const bool relache = bend.Type == TTypeBend::BendRelease || bend.Type == TTypeBend::PreBendRelease;
    const QPointF sommet(bord + 2.5, s.Y(corde - 1));

    const QString tons = TexteTons(bend.Valeur);
    const double largeur = s.Styles.FontEff_Prt.Largeur(tons);
    const double finTexte =
        BendSousUneNote(a.Accord, corde) ? sommet.x() + 1 + largeur : sommet.x() - (relache ? 1 : 0.7);
    if (corde > 1)
        EffacerCorde(s, corde - 1, finTexte - largeur, finTexte - 0.2);
    s.Feuille.Texte(s.Styles.FontEff_Prt, tons, {finTexte, sommet.y() - 0.2}, MilieuDroite);

    s.Feuille.Arc({QPointF(bord - 1.5, s.Y(corde - 2)), QPointF(sommet.x(), s.Y(corde))}, 270, 90, TraitFin);
    if (relache) {
        // The fall is an ellipse half the size of the rise's, hung from the rise's centre: it leaves the top,
        // swells out and comes down to the string a millimetre further right, where the arrow lands.
        const QRectF chute(QPointF(bord + 0.5, s.Y(corde - 1)), QPointF(sommet.x() + 1, s.Y(corde + 0.5)));
        const double depart = -qRadiansToDegrees(std::atan(1.0 / 3));
        s.Feuille.Arc(chute, depart, 90, TraitFin);
        s.Feuille.Pointe({sommet.x() + 1, s.Y(corde)}, -Barbe, TraitFin);
    } else {
        s.Feuille.Pointe(sommet, Barbe, TraitFin);
    }
}

void ImprimerEffetsNote(const TSysteme& s, const TAccordImp& a, int corde)
{
    const cNote& note = a.Accord.Notes[corde];
    const cEffets_Note& effets = *note.Effets;
    if (effets.Appogiature) {
        const double droite = a.X - s.Styles.LargeurFrettes(a.Accord) / 2 - EcartAppogiature(*effets.Appogiature);
        EcrireSurCorde(s, corde, s.Styles.Appogiature, TexteAppogiature(*effets.Appogiature), droite, MilieuDroite);
    }
    if (!s.Param.AffEff_Prt || (note.EstVide() && !effets.Appogiature))
        return;
    if (effets.Hammer)
        ImprimerHammerPull(s, corde, Connexion(s, a, corde));
    if (effets.Glisse)
        ImprimerGlissement(s, corde, Connexion(s, a, corde));
    if (effets.Bend)
        ImprimerBend(s, a, corde, *effets.Bend);
}

} // namespace

void ImprimerNotes(const TSysteme& s, const TAccordImp& a)
{
    // The effects go first: the white that frees a bend's amount from its string must not cut a fret number.
    for (int corde = 1; corde <= s.NbCordes; ++corde)
        if (a.Accord.Notes[corde].Effets)
            ImprimerEffetsNote(s, a, corde);

    for (int corde = 1; corde <= s.NbCordes; ++corde) {
        const cNote& note = a.Accord.Notes[corde];
        if (note.Type == TTypeNote::Liee)
            ImprimerLiaison(s, a, corde);
        else if (note.EstAttaquee())
            EcrireSurCorde(s, corde, s.Styles.Notes, TexteDe(note), a.X, Qt::AlignCenter);
    }
}
