/*
 * Asks the user for a file to open or to write. Opening and saving share one path, which builds
 * the filter from a table row, starts from the proposed name, makes the chosen folder the current
 * one and completes a missing extension. The question about replacing a file comes after that, on
 * the completed name, and only in the variant that is about to write. Cancelling gives an empty
 * optional.
 */
#include "widgets/DlgFichiers.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "widgets/DlgMyMsg.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace fs = std::filesystem;

namespace {

struct TFiltre {
    const char* Nom;
    const char* Extension;
    const char* CleDescription;
    const char* MotifsOuverture;
    // With a null key the dialog keeps Qt's own title.
    const char* CleTitreOuverture = nullptr;
    const char* CleTitreEnregistrement = nullptr;
};

/// By `TGenreFichier`.
constexpr TFiltre Filtres[] = {
    {"FWT", "fw3", "Fichier-Fretwright", "*.fw3 *.fwt"},
    {"FW220", "fwt", "Fichier-Fretwright220", "*.fwt"},
    {"MIDI", "mid", "Fichier-MIDI", "*.mid", "Fichier-ImportMIDI", "Fichier-ExportMIDI"},
    {"ASCII", "tab", "Fichier-ASCII", "*.tab", "Fichier-ImportASCII", "Fichier-ExportASCII"},
    {"PDF", "pdf", "Fichier-PDF", "*.pdf", nullptr, "Imp-VersFichier"},
};

// Looks at a file's name and its file system entry, and does not open it.
class cIconesParNom : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QFileIconProvider::icon(Drive);
        // These overloads give a generic icon by category, without passing the file itself on.
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override
    {
        // A pipe or a device is not a regular file either, so it takes this way out along with
        // folders and drives.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        // The default match mode may read the file's contents; this one uses the extension alone.
        const QMimeType genre = noms.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return genre.comment().isEmpty() ? genre.name() : genre.comment();
    }

private:
    QMimeDatabase noms;
};

const TFiltre& FiltreDe(TGenreFichier genre)
{
    // The enum value is the index, so a new kind needs its row at the same place in the table.
    return Filtres[static_cast<int>(genre)];
}

std::optional<fs::path> Demander(QWidget* parent, const cTextes& textes, TGenreFichier genre,
                                 QFileDialog::AcceptMode mode, const fs::path& propose)
{
    const TFiltre& filtre = FiltreDe(genre);
    const bool ouverture = mode == QFileDialog::AcceptOpen;

    // Opening lists every pattern of the kind, saving only the extension it writes: for
    // `Partition`, "*.fw3 *.fwt" against "*.fw3".
    QStringList motifs{textes.Traduire(filtre.CleDescription) + " (" +
                       (ouverture ? QString(filtre.MotifsOuverture) : QString("*.") + filtre.Extension) + ")"};
    if (genre == TGenreFichier::ASCII)
        motifs << textes.Traduire("Fichier-TousLesFichiers") + " (*)";

    QFileDialog dialogue(parent);
    // The dialog does not own the provider, so one object can serve them all.
    dialogue.setIconProvider(IconesParNom());
    dialogue.setObjectName(QString(ouverture ? "OpenDialog_" : "SaveDialog_") + filtre.Nom);
    dialogue.setAcceptMode(mode);
    dialogue.setFileMode(ouverture ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt would ask before the extension is added, and so about another name than the one finally
    // written.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    dialogue.setNameFilters(motifs);
    if (const char* titre = ouverture ? filtre.CleTitreOuverture : filtre.CleTitreEnregistrement)
        dialogue.setWindowTitle(textes.Traduire(titre));
    // A bare file name has no parent path and starts in the current folder, as an empty proposal
    // does.
    dialogue.setDirectory(propose.has_parent_path() ? platform::toQString(propose.parent_path()) : QDir::currentPath());
    dialogue.selectFile(platform::toQString(propose.filename()));
    if (dialogue.exec() != QDialog::Accepted)
        return std::nullopt;

    fs::path choisi = platform::toPath(dialogue.selectedFiles().value(0));
    // The current folder belongs to the whole process, so relative paths used elsewhere follow it
    // too.
    QDir::setCurrent(platform::toQString(choisi.parent_path()));
    // "song" becomes "song.fw3", but "song.v2" stays as it is, because ".v2" already counts as an
    // extension.
    if (!ouverture && !choisi.has_extension())
        choisi.replace_extension(filtre.Extension);
    return choisi;
}

} // namespace

std::optional<fs::path> DemanderFichierAOuvrir(QWidget* parent, const cTextes& textes, TGenreFichier genre)
{
    return Demander(parent, textes, genre, QFileDialog::AcceptOpen, {});
}

std::optional<fs::path> DemanderFichierAEnregistrer(QWidget* parent, const cTextes& textes, TGenreFichier genre,
                                                    const fs::path& propose, const fs::path& sansQuestion)
{
    auto choisi = Demander(parent, textes, genre, QFileDialog::AcceptSave, propose);
    // Paths are compared as written: another spelling of the same file still brings the question.
    if (choisi && *choisi != sansQuestion && !ConfirmerRemplacement(parent, textes, *choisi))
        return std::nullopt;
    return choisi;
}

std::optional<fs::path> DemanderFichierCible(QWidget* parent, const cTextes& textes, TGenreFichier genre,
                                             const fs::path& propose)
{
    return Demander(parent, textes, genre, QFileDialog::AcceptSave, propose);
}

fs::path NomPropose(TGenreFichier genre, const fs::path& fichier, std::string_view titre)
{
    const char* extension = FiltreDe(genre).Extension;
    // The folder is kept: "music/song.fwt" is proposed as "music/song.fw3" for `Partition`.
    if (!fichier.empty())
        return fs::path(fichier).replace_extension(extension);
    if (titre.empty())
        return {};
    // The extension is appended as text, since `replace_extension` would take the end of a title
    // such as "No. 5" for one and cut it.
    return platform::toPath(NomFichierValide(platform::fromWindows1252(titre)) + "." + extension);
}

QAbstractFileIconProvider* IconesParNom()
{
    static auto* const icones = new cIconesParNom;
    return icones;
}

bool ConfirmerRemplacement(QWidget* parent, const cTextes& textes, const fs::path& chemin)
{
    if (!platform::isFile(chemin))
        return true;
    const QString question = RemplacerParam1(textes.Traduire("Fichier-ExisteDeja"), platform::toQString(chemin)) +
                             Paragraphe + textes.Traduire("Fichier-Remplacer");
    // Escape gives `Non` and closing the box `Annuler`; both count as a refusal.
    return MyMsgDlg(parent, textes, textes.Traduire("Dlg-Avertissement"), question, TGenreMessage::Avertissement,
                    TBoutons::OuiNon) == TReponse::Oui;
}
