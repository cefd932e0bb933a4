#pragma once

#include "mixer/FW_Common.h"

#include <QWidget>
#include <array>

class cSection;
class QLabel;
class QToolButton;
class TFW_Mix1Piste;

/// The mixer: a header and one row for each track in sight. It keeps the values of all tracks, reports what the user
/// does, and knows nothing of the score. No setter fires the event, and no part of it takes the keyboard.
class TFW_MixTable : public QWidget {
    Q_OBJECT

public:
    static constexpr int HauteurEntete = 20;

    explicit TFW_MixTable(QWidget* parent = nullptr);

    void Traduire(const cSection& textes);

    int NbPistes() const { return pistes.Nombre(); }
    void SetNbPistes(int nombre);
    const TFW_MixTable_Values_UnePiste& Values_UnePiste(int numPiste) const { return pistes[numPiste]; }
    void SetValues_UnePiste(int numPiste, TFW_MixTable_Values_UnePiste valeurs);

    /// The track of the top row.
    int PremNumPiste() const { return premNumPiste; }
    void SetPremNumPiste(int numero);
    int SelectedPiste() const { return selectedPiste; }
    void SetSelectedPiste(int numero);

    const TPresentationMix& Presentation() const { return presentation; }
    void SetVisibleMix(TVisibleMix colonnes);
    void SetExtendedViewJauges(TExtendedViewJauges larges);
    void SetCanChangePort(bool permis);
    void SetListeInstruments(int port, const QStringList& noms);

    /// The row that shows a track; null while the track is out of sight.
    TFW_Mix1Piste* Ligne(int numPiste) const;

signals:
    void OnMixActionIntercepted(int numPiste, TMixList qui, TMixActionQuoi quoi, int valeur);
    /// The columns have moved.
    void Disposee();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { MiseAJourLignes(); }
    /// A click on the title of the instrument or of a gauge makes its column wide or compact.
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    struct TEntete {
        QLabel* Etiquette = nullptr;
        QString Bulle;
    };

    void CreerEntete();
    QToolButton* CreerBouton(const char* nom, const char* texte, int x, TExtendedViewJauges larges);
    void Disposer();
    void DisposerEntete();
    void MiseAJourLignes();
    void CalculerLargeurNom();
    void ActionLigne(int numPiste, TMixList qui, TMixActionQuoi quoi, int valeur);
    void Definir(int numPiste, TMixList qui, int valeur);
    void PropagerPortCanal(int numPiste, TMixList qui, int valeur);

    TPresentationMix presentation;
    TListe<TFW_MixTable_Values_UnePiste> pistes;
    TListe<int> largeursNoms; ///< measured once, when a name comes
    int premNumPiste = 1;
    int selectedPiste = 1;

    /// Rows are hidden, never deleted: what a row's event sets off may change the number of rows.
    TListe<TFW_Mix1Piste*> lignes;
    int nbLignes = 0;
    std::array<TEntete, NbItemsMix> entetes;
    QToolButton* BT_Reduire;
    QToolButton* BT_Etendre;
};
