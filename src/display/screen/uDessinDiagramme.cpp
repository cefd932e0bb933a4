#include "display/screen/uDessinDiagramme.h"

#include "display/screen/uCrayon.h"
#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QPainter>
#include <algorithm>

namespace {

/// The pictures of one size. They are centred on their string, and a finger starts two pixels under its fret.
struct TGabarit {
    int Pas;
    int EcartCaseBase;
    int CoteMarque; ///< of the two pictures that stand above the grid
    TMotif Muette;
    TMotif AVide;
    int LargeurDoigt;
    TMotif Doigt;
    int HauteurBarre;
};

constexpr TGabarit Petit{.Pas = 5,
                         .EcartCaseBase = 2,
                         .CoteMarque = 3,
                         .Muette = "#.#\n.#.\n#.#",
                         .AVide = ".#.\n#.#\n.#.",
                         .LargeurDoigt = 3,
                         .Doigt = "#.#\n#.#",
                         .HauteurBarre = 2};

constexpr TGabarit Moyen{.Pas = 6,
                         .EcartCaseBase = 3,
                         .CoteMarque = 4,
                         .Muette = "#..#\n.##.\n.##.\n#..#",
                         .AVide = ".##.\n#..#\n#..#\n.##.",
                         .LargeurDoigt = 3,
                         .Doigt = "###\n#.#\n###",
                         .HauteurBarre = 3};

constexpr TGabarit Grand{.Pas = 7,
                         .EcartCaseBase = 3,
                         .CoteMarque = 5,
                         .Muette = "#...#\n.#.#.\n..#..\n.#.#.\n#...#",
                         .AVide = ".###.\n#...#\n#...#\n#...#\n.###.",
                         .LargeurDoigt = 5,
                         .Doigt = ".###.\n#####\n#####\n.###.",
                         .HauteurBarre = 4};

const TGabarit& Gabarit(TTailleDiagramme taille)
{
    switch (taille) {
    case TTailleDiagramme::Grand: return Grand;
    case TTailleDiagramme::Moyen: return Moyen;
    case TTailleDiagramme::Petit: break;
    }
    return Petit;
}

const QFont& PoliceTextes()
{
    static const QFont police = platform::makeFont("Small Fonts", 7);
    return police;
}

/// The nut is one more line above the grid.
int HautGrille(const TDiagrammeAccord& diagramme)
{
    return diagramme.CaseBase == 1 ? -2 : 0;
}

/// The base line of the base fret's number.
QPoint CoinCaseBase(const TDiagrammeAccord& diagramme, const TGabarit& gabarit)
{
    const QFontMetrics mesures(PoliceTextes());
    return {-gabarit.EcartCaseBase - mesures.horizontalAdvance(QString::number(diagramme.CaseBase)),
            mesures.capHeight()};
}

/// Centred on the middle of the grid, rounded to the left as the grid's own pixels are; its cell just under the last
/// fret line.
QPoint CoinNom(const TDiagrammeAccord& diagramme, int cote)
{
    const QFontMetrics mesures(PoliceTextes());
    const int milieu = (cote - 1) / 2;
    return {milieu - mesures.horizontalAdvance(platform::fromWindows1252(diagramme.Nom)) / 2, cote + mesures.ascent()};
}

/// Draws with the grid's corner as origin.
class cDessinDiagramme {
public:
    cDessinDiagramme(QPainter& peintre, const TDiagrammeAccord& diagramme, TTailleDiagramme taille, QColor couleur)
        : peintre(peintre), diagramme(diagramme), gabarit(Gabarit(taille)), cote(CoteDiagramme(taille)),
          crayon(peintre, couleur)
    {
    }

    void Grille() const
    {
        for (int rang = 0; rang <= NbCasesDiagramme; ++rang)
            crayon.Horizontale(0, cote, rang * gabarit.Pas);
        for (int corde = 1; corde <= NbCordesDiagramme; ++corde)
            crayon.Verticale(XCorde(corde), 0, cote);
        if (Haut() < 0)
            crayon.Horizontale(0, cote, Haut());
    }

    void Doigts() const
    {
        for (int corde = 1; corde <= NbCordesDiagramme; ++corde) {
            if (const int frette = diagramme.Frettes[corde]; frette > 0)
                Doigt(frette, corde);
            else
                crayon.Motif({XCorde(corde) - gabarit.CoteMarque / 2, Haut() - 1 - gabarit.CoteMarque},
                             frette == CordeMuette ? gabarit.Muette : gabarit.AVide);
        }
        for (int barre = 1; barre <= diagramme.NbBarres; ++barre)
            Barre(diagramme.BarreCase[barre], diagramme.BarreDebut[barre], diagramme.BarreFin[barre]);
    }

    void Textes(bool avecNom) const
    {
        peintre.setPen(crayon.Couleur());
        peintre.setFont(PoliceTextes());
        if (diagramme.CaseBase > 1)
            peintre.drawText(CoinCaseBase(diagramme, gabarit), QString::number(diagramme.CaseBase));
        if (avecNom)
            peintre.drawText(CoinNom(diagramme, cote), platform::fromWindows1252(diagramme.Nom));
    }

private:
    int XCorde(int corde) const { return (NbCordesDiagramme - corde) * gabarit.Pas; }
    int Haut() const { return HautGrille(diagramme); }
    int YDoigt(int frette) const { return (frette - diagramme.CaseBase) * gabarit.Pas + 2; }
    /// A stored chord may hold a fret that its five frets do not show; its mark would land on the staff or a
    /// neighbouring diagram.
    bool Visible(int frette) const
    {
        return frette >= diagramme.CaseBase && frette < diagramme.CaseBase + NbCasesDiagramme;
    }

    void Doigt(int frette, int corde) const
    {
        if (!Visible(frette))
            return;
        crayon.Motif({XCorde(corde) - gabarit.LargeurDoigt / 2, YDoigt(frette)}, gabarit.Doigt);
    }

    void Barre(int frette, int cordeAigue, int cordeGrave) const
    {
        if (!Visible(frette))
            return;
        const int y = YDoigt(frette);
        crayon.Bloc(XCorde(cordeGrave), y, XCorde(cordeAigue), y + gabarit.HauteurBarre);
        for (const int corde : {cordeAigue, cordeGrave})
            Doigt(frette, corde);
    }

    QPainter& peintre;
    const TDiagrammeAccord& diagramme;
    const TGabarit& gabarit;
    const int cote;
    const cCrayon crayon;
};

} // namespace

int CoteDiagramme(TTailleDiagramme taille)
{
    return NbCasesDiagramme * Gabarit(taille).Pas + 1;
}

int EcartDiagrammePortee(const TParamEcran& parametres)
{
    // A larger grid stands higher, so that the name under it ends where the small one's does: lower, it would be
    // written on the top string's numbers and on the bends, letters and waves over them.
    return parametres.EspDiagAc + 28 + CoteDiagramme(parametres.TypeDiag) - CoteDiagramme(TTailleDiagramme::Petit);
}

int HauteurSurDiagramme(TTailleDiagramme taille)
{
    constexpr int Sillet = 2;
    constexpr int Ecart = 1;
    return Sillet + Ecart + Gabarit(taille).CoteMarque;
}

void DessinerDiagramme(QPainter& peintre, const TDiagrammeAccord& diagramme, TTailleDiagramme taille, QPoint coin,
                       bool avecNom, const QColor& couleur)
{
    peintre.save();
    peintre.translate(coin);
    const cDessinDiagramme dessin(peintre, diagramme, taille, couleur);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    dessin.Grille();
    dessin.Doigts();
    dessin.Textes(avecNom);
    peintre.restore();
}

QRect EtendueGrille(const TDiagrammeAccord& diagramme, TTailleDiagramme taille)
{
    const TGabarit& gabarit = Gabarit(taille);
    const int cote = CoteDiagramme(taille);
    const int haut = HautGrille(diagramme) - 1 - gabarit.CoteMarque;
    // The marks and the fingers are centred on the outer strings, and stand out of the grid by half their width.
    const int gauche = std::max(gabarit.CoteMarque / 2, gabarit.LargeurDoigt / 2);
    const int droite =
        std::max(gabarit.CoteMarque - 1 - gabarit.CoteMarque / 2, gabarit.LargeurDoigt - 1 - gabarit.LargeurDoigt / 2);
    QRect etendue(-gauche, haut, cote + gauche + droite, cote - haut);
    if (diagramme.CaseBase > 1) {
        const QFontMetrics mesures(PoliceTextes());
        etendue |= QRect(CoinCaseBase(diagramme, gabarit) - QPoint(0, mesures.ascent()),
                         QSize(mesures.horizontalAdvance(QString::number(diagramme.CaseBase)), mesures.height()));
    }
    return etendue;
}

QRect EtendueNom(const TDiagrammeAccord& diagramme, TTailleDiagramme taille)
{
    const QFontMetrics mesures(PoliceTextes());
    const QString nom = platform::fromWindows1252(diagramme.Nom);
    return {CoinNom(diagramme, CoteDiagramme(taille)) - QPoint(0, mesures.ascent()),
            QSize(mesures.horizontalAdvance(nom), mesures.height())};
}
