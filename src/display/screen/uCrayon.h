#pragma once

// The drawing tools of the screen. Straight lines cover whole pixels, at any scale; curves are smoothed.

#include "settings/uParametres.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <string_view>

/// A small picture, one line of text for each row of pixels; "#" is ink.
using TMotif = std::string_view;

/// A font with its colour. It remembers the texts it has shaped: a page holds a thousand frets, but few different ones.
class cPolice {
public:
    explicit cPolice(const TMyFont& reglage);

    int Largeur(const QString& texte) const { return Forme(texte).Largeur; }
    /// Where the ink of a text starts and ends across, from where it is written: slanted letters reach past their
    /// advance.
    std::pair<int, int> Encre(const QString& texte) const;
    /// The rows that the ink of a text covers, from its top: the first, and the one after the last.
    std::pair<int, int> EncreHauteur(const QString& texte) const;
    /// Always even, so that a text can be centred on a line.
    int Hauteur() const { return hauteur; }
    const QColor& Couleur() const { return couleur; }

private:
    friend class cCrayon;

    struct TForme {
        QStaticText Texte;
        int Largeur = 0;
    };

    const TForme& Forme(const QString& texte) const;

    QFont fonte;
    QColor couleur;
    int hauteur;
    double decalage; ///< from the top of `hauteur` to the top of the font's own line
    mutable QHash<QString, TForme> formes;
};

/// Draws in one colour. Ranges leave out their end; the points of curves name pixels, and are drawn at their centres.
class cCrayon {
public:
    cCrayon(QPainter& peintre, const QColor& couleur) : peintre(peintre), couleur(couleur) {}

    cCrayon En(const QColor& autre) const { return {peintre, autre}; }
    const QColor& Couleur() const { return couleur; }

    void Bloc(int x1, int y1, int x2, int y2) const;
    void Horizontale(int x1, int x2, int y) const { Bloc(x1, y, x2, y + 1); }
    void Verticale(int x, int y1, int y2) const { Bloc(x, y1, x + 1, y2); }
    void CadrePointille(int x1, int y1, int x2, int y2) const;
    /// `coin` is its top left pixel.
    void Motif(QPoint coin, TMotif motif) const;

    void Courbe(const QPainterPath& chemin, double epaisseur = 1) const;
    void Ligne(const QPolygonF& points, double epaisseur = 1) const;
    void Surface(const QPainterPath& contour, double bord = 0.6) const;
    void Polygone(const QPolygonF& points, double bord = 0.6) const;
    void Disque(QPointF centre, double rayon) const;

    /// `y` is the top of the text.
    void Texte(const cPolice& police, int x, int y, const QString& texte) const;
    void TexteCentre(const cPolice& police, int milieu, int y, const QString& texte) const;

private:
    void Tracer(const QPainterPath& chemin, double epaisseur, const QBrush& interieur) const;

    QPainter& peintre;
    QColor couleur;
};
