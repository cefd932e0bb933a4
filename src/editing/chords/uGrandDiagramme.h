#pragma once

#include "score/model/uPiste.h"

#include <QWidget>
#include <utility>

/// The chord dialog's big diagram, with the name of each string's note under it. It only reports the clicks.
class cGrandDiagramme : public QWidget {
    Q_OBJECT

public:
    /// The track outlives the widget.
    explicit cGrandDiagramme(const TReglagesPiste& piste);

    void Afficher(const TDiagrammeAccord& nouveau);

signals:
    /// The user pressed on a place of the track's neck, or dragged onto another; fret 0 is the open string.
    void CaseTouchee(int corde, int frette);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;

private:
    void DessinerManche(QPainter& peintre) const;
    void DessinerCorde(QPainter& peintre, int corde) const;
    void DessinerAppui(QPainter& peintre, int frette, int cordeAigue, int cordeGrave) const;
    void DessinerTextes(QPainter& peintre) const;
    QColor Encre(int corde) const;

    const TReglagesPiste& piste;
    TDiagrammeAccord diagramme;
    std::pair<int, int> derniereCase; ///< string and fret
};
