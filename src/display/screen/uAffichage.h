#pragma once

#include "display/layout/uMiseEnPage.h"
#include "display/screen/uEncombrementEcran.h"
#include "display/screen/uVueDefilante.h"

class cTextes;
struct cConfig;

/// The score view. It only reads the score: it is told what changed, and it reports clicks.
///
/// The vertical scroll bar counts systems, the horizontal one pixels of the linear view.
class cAffichage : public cVueDefilante {
    Q_OBJECT

public:
    /// The three outlive the view, and the score has at least one bar.
    cAffichage(const cPartition& partition, const cConfig& config, const cTextes& textes, QWidget* parent = nullptr);
    ~cAffichage() override;

    /// Lays out, scrolls and repaints what a change calls for. When playback starts or stops, `TChangement::Aucun` is
    /// enough.
    void Rafraichir(TChangement changement, bool enLecture);
    /// To be called after the screen settings, a view option of `cConfig` or the language changed.
    void AppliquerParametres();

    const TVue& Vue() const { return miseEnPage.Vue(); }
    /// The endless line opens at the cursor, even while the view does not keep the cursor in sight.
    void DefinirModePage(bool actif);
    void DefinirMultipiste(bool actif) { Definir(&TVue::Multipiste, actif); }
    void DefinirEspacementRegulier(bool actif) { Definir(&TVue::EspacementRegulier, actif); }

    const cMiseEnPage& MiseEnPage() const { return miseEnPage; }
    /// Where a note of a shown track is drawn, in the coordinates of `viewport()`.
    QPoint PointDe(const TPositionCurseur& position) const;

signals:
    /// Any button went down.
    void ClicPartition(const TClicPartition& clic);
    /// Follows the `ClicPartition` of its first click.
    void DoubleClic();
    /// The right button was released, at that point of the screen.
    void MenuDemande(const QPoint& point);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void SuivreCurseur() override;

private:
    void Definir(bool TVue::*option, bool actif);
    void ChangerVue(const TVue& vue);
    void ToutRedessiner();
    void RedessinerLignes(TPlageMesures mesures);
    void RedessinerDependantes();
    void MajDefilement();
    void SuivreSysteme();
    void SuivreAccord();
    /// What stands over a staff may reach above its system: the first one is that much lower, and every system is
    /// painted with that much of the one before it.
    int Debordement() const;
    /// The point of the layout that stands at the view's top left corner.
    QPoint Origine() const;
    /// The first and the last system that a rectangle of the view shows; the last is smaller when there is none.
    std::pair<int, int> SystemesDans(const QRect& zone) const;

    const cPartition& partition;
    const cConfig& config;
    const cTextes& textes;
    /// Lends the layout what the drawing measures, and the drawing its fonts.
    cEncombrementEcran encombrement;
    cMiseEnPage miseEnPage;
    TPositionCurseur dernierCurseur;
};
