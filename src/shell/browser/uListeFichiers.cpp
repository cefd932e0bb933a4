/*
 * Searches folders for score files in slices of time, and holds the files found as a sortable
 * table for Qt's views. A search keeps its open folder and the folders still to visit between
 * calls, so its owner calls `Avancer` until it returns false, then can move `Trouves` into the
 * model through `Remplacer`. The model remembers the last sort column and direction and applies
 * them to new rows too.
 */
#include "shell/browser/uListeFichiers.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "score/model/uArrondi.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Strictly before: two equal rows give false both ways, as the sort requires. Text is compared
// without regard to case, so "b.fwt" comes before "C.fwt".
bool Precede(const cLigneList& a, const cLigneList& b, int colonne)
{
    switch (colonne) {
    case cListeFichiers::Taille: return a.Taille < b.Taille;
    case cListeFichiers::Date: return a.Date < b.Date;
    case cListeFichiers::Repertoire: return a.Repertoire.compare(b.Repertoire, Qt::CaseInsensitive) < 0;
    default: return a.Nom.compare(b.Nom, Qt::CaseInsensitive) < 0;
    }
}

QString TexteColonne(const cLigneList& ligne, int colonne)
{
    switch (colonne) {
    // A Ko is 1000 bytes here, not 1024: a file of 12400 bytes hands 12.4 to `Arrondir`.
    case cListeFichiers::Taille: return QString::number(Arrondir(static_cast<double>(ligne.Taille) / 1000)) + " Ko";
    case cListeFichiers::Date: return cListeFichiers::TexteDate(ligne.Date);
    case cListeFichiers::Repertoire: return ligne.Repertoire;
    default: return ligne.Nom;
    }
}

QVariant Alignement(int colonne)
{
    return static_cast<int>((colonne == cListeFichiers::Taille ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace

// Only queues the folder; the disk is first read in `Avancer`. `entree` starts as an end iterator,
// which makes the first step open this folder.
cRechercheFichiers::cRechercheFichiers(const fs::path& dossier, bool sousDossiers)
    : sousDossiers(sousDossiers), aVoir{dossier}
{
}

bool cRechercheFichiers::Avancer(const QDeadlineTimer& limite)
{
    // A folder that cannot be read leaves the iterator at its end: it is simply passed over.
    std::error_code erreur;
    // The deadline is tested after a step, so even an expired one lets the search move on by one
    // entry or one folder. True may therefore come back when nothing is left; the next call then
    // returns false.
    do {
        if (entree != fs::directory_iterator()) {
            Examiner(*entree);
            entree.increment(erreur);
        } else if (aVoir.empty()) {
            return false;
        } else {
            // The last folder queued is visited first: if B then C are found in A, C is opened
            // before B, once A is finished. Both uses of `back()` must come before `pop_back`,
            // which destroys the path.
            dossierEnCours = platform::toQString(aVoir.back());
            entree = fs::directory_iterator(aVoir.back(), erreur);
            aVoir.pop_back();
        }
    } while (!limite.hasExpired());
    return true;
}

void cRechercheFichiers::Examiner(const fs::directory_entry& trouvee)
{
    std::error_code erreur;
    // `is_directory` follows links, so a link to a folder also enters this branch; it is neither
    // queued nor listed as a file.
    if (trouvee.is_directory(erreur)) {
        if (sousDossiers && !trouvee.is_symlink(erreur))
            aVoir.push_back(trouvee.path());
        return;
    }
    const QString nom = platform::toQString(trouvee.path().filename());
    if (!nom.endsWith(".fw3", Qt::CaseInsensitive) && !nom.endsWith(".fwt", Qt::CaseInsensitive))
        return;
    // The facts are asked for only once the ending matches, which spares a query for other files.
    // A file that yields none is left out.
    if (const auto fichier = platform::regularFileFacts(trouvee.path()))
        Trouves.push_back({trouvee.path(), nom, fichier->size, fichier->modified, dossierEnCours});
}

cListeFichiers::cListeFichiers(QStringList titres, QObject* parent)
    : QAbstractTableModel(parent), titres(std::move(titres))
{
}

QString cListeFichiers::TexteDate(qint64 date)
{
    const QLocale langue = QLocale::system();
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(date);
    // Some locales count seconds even in their short form.
    const QString formatHeure = langue.timeFormat(QLocale::ShortFormat).remove(":ss");
    return langue.toString(moment.date(), QLocale::ShortFormat) + " " + langue.toString(moment.time(), formatHeure);
}

// Rows change only between the two reset calls, as views drop their indexes and selection on a
// reset. `Trier` is used rather than `sort`, whose layout signals have no place inside a reset.
void cListeFichiers::Remplacer(std::vector<cLigneList> nouvelles)
{
    beginResetModel();
    lignes = std::move(nouvelles);
    Trier();
    endResetModel();
}

int cListeFichiers::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(lignes.size());
}

int cListeFichiers::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NbColonnes;
}

QVariant cListeFichiers::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return TexteColonne(Ligne(index.row()), index.column());
    return role == Qt::TextAlignmentRole ? Alignement(index.column()) : QVariant();
}

QVariant cListeFichiers::headerData(int colonne, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return titres.value(colonne);
    return role == Qt::TextAlignmentRole ? Alignement(colonne) : QVariant();
}

// Reorders the rows while keeping persistent indexes on their files: it notes the path behind each
// index, sorts, then points the index at the path's new row.
void cListeFichiers::sort(int colonne, Qt::SortOrder ordre)
{
    // Must come before the indexes are read, because a selection model may create persistent
    // indexes in answer to this signal.
    emit layoutAboutToBeChanged();
    const QModelIndexList suivis = persistentIndexList();
    std::vector<fs::path> chemins;
    for (const QModelIndex& suivi : suivis)
        chemins.push_back(Ligne(suivi.row()).Chemin);

    colonneTri = colonne;
    triCroissant = ordre == Qt::AscendingOrder;
    Trier();

    // The selection stays with its file.
    for (std::size_t rang = 0; const QModelIndex& suivi : suivis) {
        // `chemins` runs parallel to `suivis`. Sorting neither adds nor removes rows, so the path
        // is found.
        const auto place = std::ranges::find(lignes, chemins[rang++], &cLigneList::Chemin) - lignes.begin();
        changePersistentIndex(suivi, index(static_cast<int>(place), suivi.column()));
    }
    emit layoutChanged();
}

void cListeFichiers::Trier()
{
    // Descending order swaps the arguments instead of negating the result, since a negation would
    // put equal rows before each other. Being stable, a sort by folder after one by name leaves
    // the names in order within each folder.
    std::ranges::stable_sort(lignes, [this](const cLigneList& a, const cLigneList& b) {
        return triCroissant ? Precede(a, b, colonneTri) : Precede(b, a, colonneTri);
    });
}
