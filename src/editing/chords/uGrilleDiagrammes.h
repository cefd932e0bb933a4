#pragma once

#include "score/model/uDiagrammeAccord.h"

#include <QAbstractScrollArea>

/// The found fingerings as a grid of small diagrams, counted from 1.
class cGrilleDiagrammes : public QAbstractScrollArea {
    Q_OBJECT

public:
    cGrilleDiagrammes();

    /// Shows them from the top, with none chosen.
    void AfficherDiagrammesTrouves(TListe<TDiagrammeAccord> diagrammes);
    const TListe<TDiagrammeAccord>& DiagrammesTrouves() const { return trouves; }

    /// 0 for none.
    int DiagrammeTrouveCourant() const { return courant; }
    /// Highlights an entry and scrolls it into view.
    void SurlignerDiagramme(int numero);

signals:
    /// The user pressed on an entry, or dragged onto another.
    void Choisi(int numero);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent*) override { AjusterDefilement(); }
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;

private:
    void AjusterDefilement();
    int NumeroEn(QPoint point) const;

    TListe<TDiagrammeAccord> trouves;
    int courant = 0;
};
