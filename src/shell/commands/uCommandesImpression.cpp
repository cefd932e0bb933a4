/*
 * Opens the print, preview, printer and preferences windows for the current score. The preview and
 * the preferences can open each other, and the second one receives an empty function in place of
 * the way back, which keeps the chain to two windows.
 */
#include "shell/commands/uCommandesImpression.h"

#include "display/print/DlgApercu.h"
#include "display/print/DlgImprimer.h"
#include "display/screen/uAffichage.h"
#include "shell/Main.h"
#include "shell/preferences/DlgPref.h"

namespace {

TContexteImpression Contexte(TMainForm& fenetre)
{
    return {fenetre.PartitionCourante, fenetre.Configuration, fenetre.Textes, fenetre.Imprimante};
}

// `parent` is the window the dialog opens over, the main one or the preview. An empty `apercu`
// means the preferences were opened from the preview.
bool OuvrirPreferences(TMainForm& fenetre, QWidget* parent, const std::function<void(QWidget*)>& apercu)
{
    return DemanderPreferences(parent, fenetre.Textes, fenetre.Configuration,
                               {.Redessiner = [&] { fenetre.Affichage().AppliquerParametres(); },
                                .Apercu = apercu,
                                .OuvrirPortail = [&] { fenetre.Executer(TAction::FWOnlineMenu); }});
}

} // namespace

void ImprimerPiste(TMainForm& fenetre)
{
    Imprimer(&fenetre, Contexte(fenetre));
}

void MontrerApercu(TMainForm& fenetre)
{
    // `EtatApercu` belongs to the main window, and the preview uses the same one from either
    // entry.
    ApercuAvantImpression(&fenetre, Contexte(fenetre), fenetre.EtatApercu,
                          [&](QWidget* apercu) { return OuvrirPreferences(fenetre, apercu, {}); });
}

void ConfigurerImprimante(TMainForm& fenetre)
{
    fenetre.Imprimante.Configurer(&fenetre, fenetre.Textes);
}

void Preferences(TMainForm& fenetre)
{
    OuvrirPreferences(fenetre, &fenetre, [&](QWidget* preferences) {
        ApercuAvantImpression(preferences, Contexte(fenetre), fenetre.EtatApercu, {});
    });
}
