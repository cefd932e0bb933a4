/*
 * Takes the program from its first look to a window in use, in steps that the caller runs one
 * after the other. The language comes first because the texts depend on it, and the steps that
 * need the main window come last. `FichierDemande` must run before `PremiereActivation`, which
 * changes the current folder that a relative name is resolved against.
 */
#include "shell/startup/uDemarrage.h"

#include "midi/engine/uMidi.h"
#include "shell/commands/uCommandesFichier.h"
#include "shell/online/uFWOnline.h"
#include "shell/startup/DlgWelcome.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uIcones.h"

#include <QApplication>
#include <QMessageBox>

namespace fs = std::filesystem;

void HabillerApplication()
{
    QApplication::setApplicationName(NomProduit);
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(Icone("Logo"));

    const QColor fond(0xEF, 0xF0, 0xF2);
    QPalette couleurs(fond, fond);
    couleurs.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xD0));
    couleurs.setColor(QPalette::HighlightedText, Qt::white);
    couleurs.setColor(QPalette::Mid, fond.darker(130));
    // `darker(155)` divides the brightness by 1.55: the background's 242 falls to about 156, a
    // grey that still reads on it.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        couleurs.setColor(QPalette::Disabled, role, fond.darker(155));
    QApplication::setPalette(couleurs);
}

bool PreparerLangue(cConfig& configuration, cTextes& textes)
{
    const std::vector<TLangue> langues = ListerPatchesLangue(configuration.RepertoireProg);
    if (langues.empty()) {
        QMessageBox::critical(nullptr, NomProduit,
                              QString("No language patch installed (files *.fwl).") + Paragraphe +
                                  "Please install at least one patch to start correctly the software.");
        return false;
    }
    // The list is known not to be empty here. The answer is kept in the configuration, where
    // `ChargerLangue` finds it.
    if (configuration.PatcheLangue.empty())
        configuration.PatcheLangue = DemanderLangue(configuration.RepertoireProg, langues);
    ChargerLangue(configuration, textes);
    return true;
}

fs::path FichierDemande(std::span<const char* const> arguments)
{
    std::string nom;
    // The pieces are joined with one blank each: "My" and "Song" give "My Song".
    for (const char* morceau : arguments)
        nom += (nom.empty() ? "" : " ") + std::string(morceau);
    // The current folder is about to change.
    std::error_code erreur;
    return fs::absolute(nom, erreur).lexically_normal();
}

void PremiereActivation(TMainForm& fenetre, const fs::path& fichier)
{
    if (!fichier.empty() && VerifierPresence(fenetre, fichier))
        OuvrirFichier(fenetre, fichier);

    // Neither attempt throws: if the remembered folder cannot be entered, the program's folder is
    // tried, and a second failure is ignored.
    std::error_code erreur;
    fs::current_path(fenetre.Configuration.RepertoireCourant, erreur);
    if (erreur)
        fs::current_path(fenetre.Configuration.RepertoireProg, erreur);
}

void AccueillirUtilisateur(TMainForm& fenetre)
{
    fenetre.Midi().Prechauffer();
    // The flag is cleared before the set-up opens, so it opens by itself once only.
    if (std::exchange(fenetre.Configuration.PremMidiSetup, false))
        fenetre.Executer(TAction::Options_MIDISetup);
    VerifierMiseAJour(&fenetre, fenetre.Textes, fenetre.Configuration);
}
