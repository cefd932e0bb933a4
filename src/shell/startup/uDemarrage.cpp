#include "shell/startup/uDemarrage.h"

#include "midi/engine/uMidi.h"
#include "shell/commands/uCommandesFichier.h"
#include "shell/online/uFWOnline.h"
#include "shell/startup/DlgWelcome.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uIcones.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace fs = std::filesystem;

namespace {

/// Runs its work once, after the first paint of the widget that it watches.
class cGuetteurPremierAffichage : public QObject {
public:
    cGuetteurPremierAffichage(QWidget& vue, std::function<void()> travail) : QObject(&vue), travail(std::move(travail))
    {
        vue.installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint && travail) {
            objet->removeEventFilter(this);
            // Queued, so that the painted picture reaches the screen first.
            QTimer::singleShot(0, objet, std::exchange(travail, nullptr));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> travail;
};

} // namespace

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
    if (configuration.PatcheLangue.empty())
        configuration.PatcheLangue = DemanderLangue(configuration.RepertoireProg, langues);
    ChargerLangue(configuration, textes);
    return true;
}

fs::path FichierDemande(std::span<const char* const> arguments)
{
    std::string nom;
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

    std::error_code erreur;
    fs::current_path(fenetre.Configuration.RepertoireCourant, erreur);
    if (erreur)
        fs::current_path(fenetre.Configuration.RepertoireProg, erreur);
}

void ApresPremierAffichage(QWidget& fenetre, std::function<void()> travail)
{
    new cGuetteurPremierAffichage(fenetre, std::move(travail));
}

void AccueillirUtilisateur(TMainForm& fenetre)
{
    fenetre.Midi().Prechauffer();
    if (std::exchange(fenetre.Configuration.PremMidiSetup, false))
        fenetre.Executer(TAction::Options_MIDISetup);
    VerifierMiseAJour(&fenetre, fenetre.Textes, fenetre.Configuration);
}
