#pragma once

#include "midi/files/uImportMIDI.h"
#include "widgets/uDialogue.h"

class cMidi;
class QButtonGroup;
class QCheckBox;
class QListWidget;
class QToolButton;

/// What the import window works on. All of it outlives the window.
struct THoteImport {
    cPartition& Partition;
    cMidi& Midi;
    const cInformations& InformationsParDefaut;
    /// Offers to save the score that is about to be replaced; false when the user cancels.
    std::function<bool()> DemanderEnregistrement;
    std::function<void()> AjouterPiste;
};

/// The modeless MIDI import window. It reads the file once and looks at the score only when a button is pressed, so
/// either may change while it is open.
///
/// As a dialog it stays above the main window. It is no `Qt::Tool`, in which the main window's shortcuts would go on
/// working: Space would play the score instead of ticking a track.
class TFMIDIImport : public cDialogue {
    Q_OBJECT

public:
    TFMIDIImport(QWidget* parent, const cTextes& textes, THoteImport hote);

    /// Asks for a file and lists its tracks. False, with the previous file still there, when the user cancels or
    /// has been told that the file cannot be imported.
    bool ChoisirFichier();

    void done(int resultat) override;

private:
    // The controls (DlgMIDIImportDisposition.cpp)
    void CreerControles();
    QToolButton* Outil(const char* nom, const char* icone, const QString& aide, std::function<void()> action);
    QLayout* CreerListe();
    QWidget* CreerGrille(const char* nom, const char* prefixe, const QString& titre, QButtonGroup* groupe);
    QWidget* CreerImportRapide();
    QWidget* CreerEtapes();
    QLayout* CreerRangeeBasse();
    void Reduire(bool reduite);

    // What they do (DlgMIDIImport.cpp)
    bool ListerPistes(const std::filesystem::path& chemin);
    void ToutCocher(bool cochee);
    /// Tells the user when there is none.
    std::vector<int> PistesCochees();
    TOptionsImport Options() const;
    void Ecouter();
    void Arreter();
    void ImporterEnTete();
    void ImporterPistes();
    void ImportRapide();
    void Conclure(TImporte importe);

    /// The positions of the window's texts.
    enum TTexte {
        TitreFenetre = 1,
        TextePistes,
        TexteGrillePositions,
        TexteGrilleDurees,
        TexteOctave,
        TitreRapide,
        DetailRapide,
        SuiteDetailRapide,
        TexteDeuxCanaux,
        BoutonRapide,
        TitreEtapes,
        DetailEtapes,
        TexteEtape1,
        TexteEtape2,
        TexteEtape3,
        AideAgrandir = 18,
        AideReduire,
        MsgFormat,
        MsgAucunePiste,
        AideToutCocher,
        AideToutDecocher,
        AideEcouter,
        AideArreter,
        AideOuvrir,
    };

    THoteImport hote;
    QStringList section; ///< a copy, by `TTexte`: the language may change under an open window
    std::optional<cImportMIDI> fichier;

    QWidget* Panel_Import = nullptr;
    QWidget* Panel_Hide = nullptr;
    QListWidget* ListePistes = nullptr;
    QButtonGroup* grillePositions = nullptr;
    QButtonGroup* grilleDurees = nullptr;
    QCheckBox* CB_OptionsTranspose = nullptr;
    QCheckBox* CB_TwoChannels = nullptr;
    QPushButton* VT_QuickImport = nullptr;
};
