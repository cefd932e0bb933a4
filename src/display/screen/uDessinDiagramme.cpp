#include "display/screen/uDessinDiagramme.h"

#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QPainter>

namespace {

/// The measures of one size, in pixels.
struct TGabarit {
    int Pas;
    int Marque; ///< the cross or ring above a string
    QSize Doigt;
    int EcartCaseBase;
};

TGabarit Gabarit(TTailleDiagramme taille)
{
    switch (taille) {
    case TTailleDiagramme::Grand: return {7, 5, {5, 4}, 3};
    case TTailleDiagramme::Moyen: return {6, 4, {3, 3}, 3};
    case TTailleDiagramme::Petit: break;
    }
    return {5, 3, {3, 2}, 2};
}

/// Draws with the grid's corner as origin.
class cDessinDiagramme {
public:
    cDessinDiagramme(QPainter& peintre, const TDiagrammeAccord& diagramme, TTailleDiagramme taille, QColor couleur)
        : peintre(peintre), diagramme(diagramme), gabarit(Gabarit(taille)), cote(CoteDiagramme(taille)),
          couleur(couleur)
    {
    }

    void Grille() const
    {
        for (int rang = 0; rang <= NbCasesDiagramme; ++rang)
            peintre.fillRect(0, rang * gabarit.Pas, cote, 1, couleur);
        for (int corde = 1; corde <= NbCordesDiagramme; ++corde)
            peintre.fillRect(XCorde(corde), 0, 1, cote, couleur);
        if (Haut() < 0)
            peintre.fillRect(0, Haut(), cote, 1, couleur);
    }

    void Doigts() const
    {
        for (int corde = 1; corde <= NbCordesDiagramme; ++corde) {
            if (const int frette = diagramme.Frettes[corde]; frette > 0)
                Appui(frette, corde, corde);
            else
                Marque(corde, frette == CordeMuette);
        }
        for (int barre = 1; barre <= diagramme.NbBarres; ++barre)
            Appui(diagramme.BarreCase[barre], diagramme.BarreDebut[barre], diagramme.BarreFin[barre]);
    }

    void Textes(bool avecNom) const
    {
        peintre.setPen(couleur);
        peintre.setFont(platform::makeFont("Small Fonts", 7));
        const QFontMetrics mesures = peintre.fontMetrics();
        if (diagramme.CaseBase > 1) {
            const QString numero = QString::number(diagramme.CaseBase);
            peintre.drawText(-gabarit.EcartCaseBase - mesures.horizontalAdvance(numero), mesures.capHeight(), numero);
        }
        if (avecNom) {
            const QString nom = platform::fromWindows1252(diagramme.Nom);
            peintre.drawText((cote - mesures.horizontalAdvance(nom)) / 2, cote + mesures.ascent() + 1, nom);
        }
    }

private:
    int XCorde(int corde) const { return (NbCordesDiagramme - corde) * gabarit.Pas; }
    /// The nut is one more line above the grid.
    int Haut() const { return diagramme.CaseBase == 1 ? -2 : 0; }

    /// A finger on one string, or laid across several.
    void Appui(int frette, int cordeAigue, int cordeGrave) const
    {
        const QRect doigt({-gabarit.Doigt.width() / 2, (frette - diagramme.CaseBase) * gabarit.Pas + 2}, gabarit.Doigt);
        const double rayon = (gabarit.Doigt.height() - 1) * 0.6;
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(couleur);
        peintre.drawRoundedRect(doigt.translated(XCorde(cordeGrave), 0) | doigt.translated(XCorde(cordeAigue), 0),
                                rayon, rayon);
    }

    void Marque(int corde, bool muette) const
    {
        // The pen runs through the middle of the outer pixels.
        const double largeur = gabarit.Marque - 1;
        const QRectF cadre(XCorde(corde) - gabarit.Marque / 2 + 0.5, Haut() - 1.5 - largeur, largeur, largeur);
        peintre.setPen(QPen(couleur, 1.01, Qt::SolidLine, Qt::RoundCap));
        peintre.setBrush(Qt::NoBrush);
        if (muette) {
            peintre.drawLine(cadre.topLeft(), cadre.bottomRight());
            peintre.drawLine(cadre.bottomLeft(), cadre.topRight());
        } else {
            peintre.drawEllipse(cadre);
        }
    }

    QPainter& peintre;
    const TDiagrammeAccord& diagramme;
    const TGabarit gabarit;
    const int cote;
    const QColor couleur;
};

} // namespace

int CoteDiagramme(TTailleDiagramme taille)
{
    return NbCasesDiagramme * Gabarit(taille).Pas + 1;
}

void DessinerDiagramme(QPainter& peintre, const TDiagrammeAccord& diagramme, TTailleDiagramme taille, QPoint coin,
                       bool avecNom, const QColor& couleur)
{
    peintre.save();
    peintre.translate(coin);
    const cDessinDiagramme dessin(peintre, diagramme, taille, couleur);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    dessin.Grille();
    peintre.setRenderHint(QPainter::Antialiasing);
    dessin.Doigts();
    dessin.Textes(avecNom);
    peintre.restore();
}
