#pragma once

#include "display/screen/uVueDefilante.h"
#include "score/model/uPartition.h"

/// The overview: one square for each bar of each track, under a header of bar numbers and markers. It only reads the
/// score: it is told what changed, and it reports clicks.
///
/// The scroll bars count bars and tracks.
class cOrchestre : public cVueDefilante {
    Q_OBJECT

public:
    static constexpr int CoteCase = 20;
    static constexpr int HauteurEntete = 26;
    /// The first row starts this far under the header.
    static constexpr int HautGrille = 2;

    /// The score outlives the view.
    explicit cOrchestre(const cPartition& partition, QWidget* parent = nullptr);

    void Rafraichir(TChangement changement);

signals:
    /// A button went down, anywhere on the grid or the header.
    void Touchee();
    /// A button went down on a square.
    void CaseCliquee(int numMesure, int numPiste);
    /// A double click among the flags of the header, near that bar's left edge.
    void MarkerDemande(int numMesure);
    /// The rows were scrolled; the mixer beside them follows.
    void PremierePisteChangee(int numPiste);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void SuivreCurseur() override;

private:
    void MajDefilement();
    TPlageMesures MesuresVisibles() const;
    int XMesure(int numMesure) const;
    QRect Bande(int numPiste) const;
    void DessinerEntete();
    void DessinerPiste(QPainter& peintre, int numPiste) const;
    void EditerMarkerEntete(QPoint point);

    const cPartition& partition;
    QWidget* entete;
    int dernierePiste = 1; ///< the cursor's, at the last refresh
};
