#pragma once

// Black ink on paper, in millimetres. Nothing here depends on the device's resolution, so that a printer, a PDF file
// and the preview all show the same page.

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

constexpr double MmParPouce = 25.4;
constexpr double MmParPoint = MmParPouce / 72;

/// A font with its measures in millimetres.
class cFontePapier {
public:
    /// The face and style of `modele`, at that size.
    cFontePapier(const QFont& modele, double points);

    double Points() const { return points; }
    double Largeur(const QString& texte) const;
    double Hauteur() const;

private:
    friend class cFeuille;

    double points;
    QFont fonte;
    QFontMetricsF mesures;
};

/// How far below the top of its box a text that `cFeuille::TexteAjuste` fits there may reach: one line of a font
/// larger than the box is kept at its size.
double HauteurAjustee(const cFontePapier& fonte, double hauteurBoite);

/// Draws on a painter whose unit is the millimetre, and leaves it as it found it.
class cFeuille {
public:
    /// Everything is drawn `echelle` times as large. With `fondOpaque`, every text stands on a white block.
    cFeuille(QPainter& peintre, double echelle, bool fondOpaque);
    ~cFeuille();
    cFeuille(const cFeuille&) = delete;
    cFeuille& operator=(const cFeuille&) = delete;

    /// A filled rectangle: strings, bar lines, stems and beams, or the white that interrupts them.
    void Bloc(QPointF coin, QPointF oppose, Qt::GlobalColor encre = Qt::black);
    void Trait(std::initializer_list<QPointF> points, double epaisseur);
    void Trait(const QPainterPath& chemin, double epaisseur);
    /// Part of the ellipse that fills `boite`; degrees run anticlockwise from three o'clock.
    void Arc(const QRectF& boite, double depart, double etendue, double epaisseur);
    /// The two barbs of a vertical arrow; `recul` is negative for one that points down.
    void Pointe(QPointF bout, double recul, double epaisseur);
    void Polygone(const QPolygonF& sommets);
    void Ovale(QPointF centre, double rayonX, double rayonY);
    void Disque(QPointF centre, double rayon) { Ovale(centre, rayon, rayon); }

    /// One line of text; `ancrage` tells which point of its box lies on `ancre`.
    void Texte(const cFontePapier& fonte, const QString& texte, QPointF ancre, Qt::Alignment ancrage);
    /// A text from the top of a box; when it is too long for one line, it is folded and then made smaller to fit.
    void TexteAjuste(const cFontePapier& fonte, const QString& texte, const QRectF& boite, Qt::Alignment cote);

private:
    QPainter& peintre;
    bool fondOpaque;
    double pixel = 0; ///< the size of a pixel of an image, 0 on paper
};
