#pragma once

// Chord diagrams on screen, in three sizes: a grid of 7, 6 or 5 pixels.

#include "score/model/uDiagrammeAccord.h"
#include "settings/uParametres.h"

class QPainter;
class QRect;

/// `coin` is the top left corner of the grid. The marks of open and silent strings stand above it, the base fret to
/// its left and the name under it; for `avecNom`, callers honour the setting `AffChordsName`.
void DessinerDiagramme(QPainter& peintre, const TDiagrammeAccord& diagramme, TTailleDiagramme taille, QPoint coin,
                       bool avecNom, const QColor& couleur);

/// The width and height of the grid alone: 36, 31 or 26 pixels.
int CoteDiagramme(TTailleDiagramme taille);
/// From the grid's top down to the top string of the staff it stands over.
int EcartDiagrammePortee(const TParamEcran& parametres);
/// How far the nut and the marks of open and silent strings reach above the grid.
int HauteurSurDiagramme(TTailleDiagramme taille);

/// Where a diagram drawn at (0, 0) lies: its grid with the marks above and the base fret, and its name.
QRect EtendueGrille(const TDiagrammeAccord& diagramme, TTailleDiagramme taille);
QRect EtendueNom(const TDiagrammeAccord& diagramme, TTailleDiagramme taille);
