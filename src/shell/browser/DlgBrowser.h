#pragma once

#include "shell/browser/uListeFichiers.h"
#include "widgets/uDialogue.h"

#include <QTimer>
#include <filesystem>
#include <optional>

class QComboBox;
class QFileSystemModel;
class QSplitter;
class QToolButton;
class QTreeView;
class TMainForm;
class cPartition;

/// The browse command: offers to save the current score, then runs the browser.
void Parcourir(TMainForm& fenetre);

/// The score browser: walks the folders, and opens and plays each score that is selected. The last one stays the
/// current score. Its settings are read when it opens and written when it closes.
class TFBrowser : public cDialogue {
    Q_OBJECT

public:
    explicit TFBrowser(TMainForm& fenetre);

    void done(int resultat) override;

private:
    QLayout* CreerBarre();
    QWidget* CreerArbre();
    QWidget* CreerListe();
    QLayout* CreerInfos();
    QToolButton* CreerOutil(const char* nom, const char* icone, const QString& bulle);
    void LireReglages();
    void EcrireReglages() const;

    std::filesystem::path Repertoire() const;
    bool ScanEnCours() const { return recherche && recherche->AvecSousDossiers(); }
    void ListerFichiers(bool sousDossiers);
    void AvancerRecherche();
    void TerminerRecherche();
    void MajEtat(std::size_t nbFichiers, const QString& activite);
    void MajBoutonScanner();

    void AfficherInfos(const cPartition* partition);
    void OuvrirSelection();
    void Rejouer();
    void FichierSuivant();

    TMainForm& fenetre;
    const cSection section = Section("DLG_BROWSE_000");

    QFileSystemModel* dossiers = nullptr;
    cListeFichiers* fichiers = nullptr;
    std::optional<cRechercheFichiers> recherche;
    QTimer tranches{this};

    QToolButton* BT_ScannerSousRep = nullptr;
    QToolButton* Ecouter = nullptr;
    QComboBox* JumpAfter = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTreeView* SystemTreeView1 = nullptr;
    QTreeView* ListView1 = nullptr;
    QList<QLabel*> valeurs;
    QLabel* etatNombre = nullptr;
    QLabel* etatActivite = nullptr;
};
