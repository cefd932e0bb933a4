#pragma once

#include <QAbstractTableModel>
#include <QDeadlineTimer>
#include <chrono>
#include <filesystem>
#include <vector>

/// How long a search goes on at a time: short enough for the window to answer throughout a scan.
constexpr std::chrono::milliseconds TrancheRecherche(15);

/// One score file of the browser's list.
struct cLigneList {
    std::filesystem::path Chemin;
    QString Nom;
    qint64 Taille = 0;
    qint64 Date = 0; ///< of the last change, in seconds since 1970
    QString Repertoire;
};

/// Finds the score files of a folder, and perhaps of its sub-folders, a slice of time at a call.
/// Links to folders are not followed, so it always ends.
class cRechercheFichiers {
public:
    cRechercheFichiers(const std::filesystem::path& dossier, bool sousDossiers);

    /// Goes on until the deadline; false once everything has been seen.
    bool Avancer(const QDeadlineTimer& limite);

    bool AvecSousDossiers() const { return sousDossiers; }
    const QString& DossierEnCours() const { return dossierEnCours; }

    std::vector<cLigneList> Trouves;

private:
    void Examiner(const std::filesystem::directory_entry& trouvee);

    bool sousDossiers;
    std::vector<std::filesystem::path> aVoir;
    std::filesystem::directory_iterator entree;
    QString dossierEnCours;
};

/// The list's four columns, kept in the order last asked for.
class cListeFichiers : public QAbstractTableModel {
public:
    enum TColonne { Nom, Taille, Date, Repertoire, NbColonnes };

    cListeFichiers(QStringList titres, QObject* parent);

    static QString TexteDate(qint64 date);

    void Remplacer(std::vector<cLigneList> nouvelles);
    const cLigneList& Ligne(int rang) const { return lignes[static_cast<std::size_t>(rang)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int colonne, Qt::Orientation orientation, int role) const override;
    void sort(int colonne, Qt::SortOrder ordre) override;

private:
    void Trier();

    QStringList titres;
    std::vector<cLigneList> lignes;
    int colonneTri = Nom;
    bool triCroissant = true;
};
