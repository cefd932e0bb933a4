#pragma once

#include "score/model/uPartition.h"
#include "widgets/uChampNumerique.h"

class QLabel;
class QLayout;

/// The "from bar ... to ..." controls of a dialog, which owns them.
class cPlageMesures {
public:
    /// The fields show `proposee`, and their buttons keep within the `nbMesures` bars of the score.
    cPlageMesures(QWidget* dialogue, int nbMesures, TPlageMesures proposee);

    void Traduire(const QString& de, const QString& a);
    /// The four controls side by side, for a dialog that does not place them itself.
    QLayout* Rangee() const;

    /// The first field that is no bar of the score, `MesFin` when the range runs backwards; null when all is well.
    QWidget* ChampIncorrect() const;
    /// Only meaningful when no field is incorrect.
    TPlageMesures Plage() const;

    cChampNumerique* const MesDeb;
    cChampNumerique* const MesFin;
    QLabel* const Lab_Mesure; ///< its accelerator leads to `MesDeb`
    QLabel* const Lab_a;
};

/// The digits that can be typed in a bar field; the few bars past 999 are reached with its buttons.
constexpr int ChiffresMesure = 3;
