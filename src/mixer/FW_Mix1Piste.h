#pragma once

#include "mixer/FW_Common.h"
#include "widgets/FW_Jauge.h"

#include <array>

class TFW_MixCheckBox;

/// One row of the mixer. Its boxes and gauges are children; it paints the rest itself.
class TFW_Mix1Piste : public QWidget {
    Q_OBJECT

public:
    /// The presentation is the table's, and outlives the row.
    TFW_Mix1Piste(const TPresentationMix& presentation, QWidget* parent);

    /// Fires no event.
    void AppliquerValeurs(const TFW_MixTable_Values_UnePiste& nouvelles);
    void SetSelected(bool choisie);
    /// Follows a change of the presentation.
    void Disposer();

    /// What a text column reads.
    QString Texte(TMixList qui) const;

signals:
    void OnActionIntercepted(TMixList qui, TMixActionQuoi quoi, int valeur);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent*) override { pasInstrument.Arreter(); }
    void hideEvent(QHideEvent*) override { pasInstrument.Arreter(); }

private:
    void CreerCheckBox(TMixList qui, const char* nom);
    void CreerJauge(TMixList qui, const char* nom);
    void ChangerValeur(TMixList qui, int valeur);
    TFW_MixCheckBox& Case(TMixList qui) const;
    TFW_Jauge& Jauge(TMixList qui) const;
    bool EstActif(TMixList qui) const;

    const TPresentationMix& presentation;
    TFW_MixTable_Values_UnePiste valeurs;
    bool selected = false;
    std::array<QWidget*, NbItemsMix> enfants{};
    cPasRepetes pasInstrument;
};
