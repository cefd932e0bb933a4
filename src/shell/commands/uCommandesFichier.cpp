/*
 * Guards the current score while files are opened, saved and replaced. Commands that leave a score
 * first pass through `DemanderEnregistrement`, which may save and can stop them; `OuvrirFichier`
 * itself does not ask. Saving goes from `Enregistrer` or `EnregistrerSous` to `Ecrire`, which
 * updates the name and the saved state after a successful write. The path, the deduced-name flag
 * and the unsaved changes of the score decide which questions are asked.
 */
#include "shell/commands/uCommandesFichier.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uFichierConfig.h"
#include "settings/uFichiers.h"
#include "settings/uRoutines.h"
#include "shell/window/uMenus.h"
#include "widgets/DlgFichiers.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uSablier.h"

namespace fs = std::filesystem;

namespace {

// Longest part of a file name shown in the save question: of a name of 60 characters the first 50
// appear.
constexpr int MaxNomAffiche = 50;

// The `cSablier` lives just as long as the work, so it is gone before the caller shows an error
// message.
template <class TTravail>
auto SousSablier(TTravail travail)
{
    const cSablier sablier;
    return travail();
}

void SignalerEchecEcriture(TMainForm& fenetre)
{
    MsgErreur(&fenetre, fenetre.Textes, fenetre.Textes.Traduire("MidiExp-EcritureFichierImpossibleEnregAb"));
}

/// The score takes the name only once the file is written.
bool Ecrire(TMainForm& fenetre, const fs::path& chemin)
{
    cPartition& partition = fenetre.PartitionCourante;
    if (!SousSablier([&] { return EcrireFichier(chemin, partition); })) {
        SignalerEchecEcriture(fenetre);
        return false;
    }
    partition.CheminFichier = chemin;
    // The user has now settled on this name, so the next `Enregistrer` writes without asking to
    // replace the file.
    partition.NomDeduit = false;
    partition.Enregistree();
    return true;
}

std::optional<fs::path> DemanderNom(TMainForm& fenetre, TGenreFichier genre, const fs::path& sansQuestion = {})
{
    const cPartition& partition = fenetre.PartitionCourante;
    return DemanderFichierAEnregistrer(&fenetre, fenetre.Textes, genre,
                                       NomPropose(genre, partition.CheminFichier, partition.Informations.Titre),
                                       sansQuestion);
}

TReponse ProposerEnregistrement(TMainForm& fenetre)
{
    const cTextes& textes = fenetre.Textes;
    const QString fichier = platform::toQString(fenetre.PartitionCourante.NomFichier());
    const QString nom = fichier.isEmpty() ? textes.Traduire("Fichier-SansNom") : fichier;
    return MyMsgDlg(&fenetre, textes, textes.Traduire("Dlg-Confirmation"),
                    RemplacerParam1(textes.Traduire("Fichier-EnregistrerModif"), nom.left(MaxNomAffiche)),
                    TGenreMessage::Confirmation, TBoutons::OuiNonAnnuler);
}

} // namespace

bool DemanderEnregistrement(TMainForm& fenetre)
{
    const cPartition& partition = fenetre.PartitionCourante;
    // An unchanged score counts as the answer `Non`, so no question appears and the caller may go
    // on.
    const TReponse reponse = partition.ChangementsNonEnregistres() ? ProposerEnregistrement(fenetre) : TReponse::Non;
    if (reponse == TReponse::Annuler || (reponse == TReponse::Oui && !Enregistrer(fenetre)))
        return false;
    // Comes after the save, because a score without a name may only have received its path there.
    AjouterFichierRecent(fenetre.Configuration, partition.CheminFichier);
    fenetre.Menus().MajFichiersRecents();
    return true;
}

bool OuvrirFichier(TMainForm& fenetre, const fs::path& chemin)
{
    // Playback must end before the score it reads is replaced.
    fenetre.ArreterLecture();
    const std::optional<QString> erreur = SousSablier([&] {
        TOuverture ouverture = LireFichier(chemin, fenetre.Configuration, fenetre.Textes);
        // The score is replaced even when reading gave an error; the message follows once the work
        // is over and the recent files menu is refreshed.
        fenetre.PartitionCourante.Remplacer(std::move(ouverture.Partition));
        return ouverture.Erreur;
    });
    fenetre.Menus().MajFichiersRecents();
    if (erreur)
        MsgErreur(&fenetre, fenetre.Textes, *erreur);
    return !erreur;
}

bool VerifierPresence(TMainForm& fenetre, const fs::path& chemin)
{
    if (platform::isFile(chemin))
        return true;
    MsgErreur(&fenetre, fenetre.Textes,
              RemplacerParam1(fenetre.Textes.Traduire("Fichier-Introuvable"), platform::toQString(chemin.filename())));
    return false;
}

void NouveauDocument(TMainForm& fenetre)
{
    if (!DemanderEnregistrement(fenetre))
        return;
    fenetre.ArreterLecture();
    fenetre.PartitionCourante.Remplacer(NouvellePartition(fenetre.Configuration, fenetre.Textes));
    fenetre.Executer(TAction::Fichier_Proprietes);
}

void Ouvrir(TMainForm& fenetre)
{
    if (!DemanderEnregistrement(fenetre))
        return;
    // Cancelling here leaves the current score in place, although the question about saving it has
    // been answered.
    const auto chemin = DemanderFichierAOuvrir(&fenetre, fenetre.Textes, TGenreFichier::Partition);
    // Leaving an older score then offers to save it in the current format.
    if (chemin && OuvrirFichier(fenetre, *chemin) && EstAncienFichier(*chemin))
        fenetre.PartitionCourante.Modifier(TChangement::Informations);
}

void OuvrirFichierRecent(TMainForm& fenetre)
{
    const auto& recents = fenetre.Configuration.FichiersRecents;
    // The numbers start at 1, so 1 gives index 0. A number of 0 gives -1, which becomes a huge
    // unsigned value and is turned away by the range test below.
    const auto rang = static_cast<std::size_t>(fenetre.Numero(TAction::Fichier_DernierOuvert) - 1);
    if (rang >= recents.size())
        return;
    // A copy: leaving the current score reorders the list.
    const fs::path chemin = recents[rang];
    // Presence is tested first, so a missing file does not make the user decide about the current
    // score for nothing.
    if (VerifierPresence(fenetre, chemin) && DemanderEnregistrement(fenetre))
        OuvrirFichier(fenetre, chemin);
}

bool Enregistrer(TMainForm& fenetre)
{
    const cPartition& partition = fenetre.PartitionCourante;
    // A score that has no path yet cannot be written directly and needs a name first.
    if (partition.CheminFichier.empty())
        return EnregistrerSous(fenetre);
    // A deduced name was not chosen by the user, so replacing a file of that name needs consent; a
    // refusal counts as not saved.
    if (partition.NomDeduit && !ConfirmerRemplacement(&fenetre, fenetre.Textes, partition.CheminFichier))
        return false;
    return Ecrire(fenetre, partition.CheminFichier);
}

bool EnregistrerSous(TMainForm& fenetre)
{
    const cPartition& partition = fenetre.PartitionCourante;
    // The score's own path is handed over as `sansQuestion`, except when it was deduced: then an
    // empty path is passed.
    const auto chemin =
        DemanderNom(fenetre, TGenreFichier::Partition, partition.NomDeduit ? fs::path() : partition.CheminFichier);
    return chemin && Ecrire(fenetre, *chemin);
}

void ExporterFormatPrecedent(TMainForm& fenetre)
{
    // Does not pass through `Ecrire`, so the export gives the score neither the new name nor the
    // saved state.
    const auto chemin = DemanderNom(fenetre, TGenreFichier::AncienFormat);
    if (chemin &&
        !SousSablier([&] { return ExporterAncienFormat(*chemin, fenetre.PartitionCourante, fenetre.Textes); }))
        SignalerEchecEcriture(fenetre);
}
