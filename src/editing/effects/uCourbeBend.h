#pragma once

#include "score/model/uEffets_Note.h"

#include <QWidget>
#include <map>

/// Bends are edited by quarter tones.
constexpr int QuartDeTon = UnTon / 4;

/// The usual curve of a type of bend; no point for `TTypeBend::Aucun`.
std::vector<cEffet_Forme> ModeleBend(TTypeBend type, int amplitude);

/// The curve of a bend on its grid, edited with the mouse. It takes no click while it has no point.
class cCourbeBend : public QWidget {
public:
    cCourbeBend();

    std::vector<cEffet_Forme> Points() const;
    void DefinirPoints(const std::vector<cEffet_Forme>& nouveaux);

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void paintEvent(QPaintEvent*) override;

private:
    void Cliquer(int position, int valeur, bool boutonDroit);
    void DessinerCourbe(QPainter& peintre) const;

    std::map<int, cEffet_Forme> points; ///< by position
};
