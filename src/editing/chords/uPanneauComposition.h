#pragma once

#include "score/chords/uNotesAccord.h"
#include "score/chords/uRechercheDiagrammes.h"

#include <QWidget>
#include <vector>

class cListeChoix;
class cSection;
class cTextes;
class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

/// The controls that compose a chord by its name. They enable and correct each other; only the user's own changes are
/// reported.
class cPanneauComposition : public QWidget {
    Q_OBJECT

public:
    /// Starts with a user chord, spelled with sharps.
    cPanneauComposition(const cTextes& textes, const cSection& section);

    /// Shows the name parts of a chord, with its omissions and its spelling.
    void Charger(const TDiagrammeAccord& diagramme);
    /// The root also becomes the bass.
    void ChoisirFondamentale(int fondamentale);

    bool EstPerso() const { return notes.Formule.Fondamentale == AccordPerso; }
    bool Diese() const;
    /// Writes all that `Charger` reads.
    void EcrireDans(TDiagrammeAccord& diagramme) const;
    std::string Nom(bool alwaysAddBass) const;
    TDemandeDiagrammes Demande(TNiveauRecherche niveau) const;

signals:
    /// The chord's tones or its bass changed.
    void Compose();
    /// Sharps became flats, or flats sharps.
    void OrthographeChangee();

private:
    struct TColonneDegre {
        QLabel* Numero;
        QCheckBox* Case;
        QLabel* Note;
    };

    cListeChoix* CreerOption(const char* nom, const QStringList& textes);
    QToolButton* CreerBoutonOrthographe(const char* nom, const char* icone);
    QLayout* DisposerListes();
    QLayout* CreerDegres();
    QLayout* DisposerBasse(const cSection& section);

    TFormuleAccord Formule() const;
    TOmissions Omis() const;
    std::vector<int> Gardees() const { return NotesGardees(notes.Degres, Omis()); }
    /// Shows the corrected formula, with every degree it has but those of `omis`.
    void CalculerNotesAccord(const TFormuleAccord& formule, const TOmissions& omis = {});
    void MajNomsNotes();
    void MajRenversement();
    void TypClick();
    void RenversementChange(int renversement);
    void Annoncer();

    TNotesAccord notes;
    QToolButton* BT_Diese;
    QToolButton* BT_Bemol;
    cListeChoix* Fondamentale;
    cListeChoix* Typ;
    cListeChoix* NeufOnzeTreize;
    cListeChoix* DimAug;
    cListeChoix* Quinte;
    cListeChoix* Neuf;
    cListeChoix* Onze;
    QCheckBox* Add;
    TTableau<TColonneDegre, NbDegres> degres;
    QLabel* LabOmissions;
    QComboBox* Basse;
    QComboBox* Renversement;
};
