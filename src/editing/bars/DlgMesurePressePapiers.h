#pragma once

// The dialogs that cut, copy, clear and paste bars. Each is empty when the user cancels.

#include "score/model/uPartition.h"

class cTextes;
class QWidget;

struct TChoixMesures {
    TPlageMesures Plage;
    TPortee Portee = TPortee::PisteEnCours;
};

struct TChoixCollage {
    TModeCollage Mode = TModeCollage::SurSelection;
    int NbFois = 1;
};

/// These three propose the cursor's bar. A cut always takes all tracks.
std::optional<TPlageMesures> DemanderMesuresACouper(QWidget* parent, const cTextes& textes,
                                                    const cPartition& partition);
std::optional<TChoixMesures> DemanderMesuresACopier(QWidget* parent, const cTextes& textes,
                                                    const cPartition& partition);
std::optional<TChoixMesures> DemanderMesuresAVider(QWidget* parent, const cTextes& textes, const cPartition& partition);

/// Asks where to paste the clipboard, and how many times.
std::optional<TChoixCollage> DemanderCollage(QWidget* parent, const cTextes& textes, const cPartition& pressePapiers);
