/*
 * Builds the language menu and keeps window, dialogs, palettes and help items in step with the
 * chosen language. `ConstruireMenuLangues` creates the items, whose stored names `CocherLangue`
 * later compares with the setting. A choice loads the new texts first, then `AppliquerLangue`
 * spreads them, and the display is refreshed last. The help language is a separate setting with
 * its own items.
 */
#include "shell/commands/uCommandesLangue.h"

#include "display/screen/uAffichage.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uLangues.h"
#include "settings/uRoutines.h"
#include "shell/Main.h"
#include "shell/window/uMenus.h"
#include "shell/window/uPalettes.h"
#include "widgets/uAide.h"
#include "widgets/uSablier.h"

#include <QActionGroup>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

namespace {

// Shared by the check marks, the enabling and the exclusive group of the help languages, so a new
// help language needs its line here.
constexpr std::pair<TAction, TLangueAide> ArticlesAide[] = {
    {TAction::Options_LangueAide_US, TLangueAide::Anglais},
    {TAction::Options_LangueAide_FR, TLangueAide::Francais},
    {TAction::Options_LangueAide_DE, TLangueAide::Allemand},
};

// The names must match `PatcheLangue` exactly. A language not listed gets no translator, and Qt's
// dialogs stay in their built-in English.
constexpr std::pair<std::string_view, const char*> CataloguesQt[] = {
    {"Français", "qtbase_fr"},
    {"Deutsch", "qtbase_de"},
    {"Español", "qtbase_es"},
};

/// The file, font, colour and print dialogs are Qt's, and so are their texts.
void TraduireDialoguesStandard(TMainForm& fenetre)
{
    // The translator of the previous language is a direct child of the window. Deleting it also
    // removes it from the application; on the first call there is none, and deleting null does
    // nothing.
    delete fenetre.findChild<QTranslator*>({}, Qt::FindDirectChildrenOnly);
    for (const auto& [langue, catalogue] : CataloguesQt) {
        if (langue != fenetre.Configuration.PatcheLangue)
            continue;
        auto* traducteur = new QTranslator(&fenetre);
        // A catalogue that fails to load is not installed; its translator stays a child of the
        // window and goes at the next change.
        if (traducteur->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(traducteur);
    }
}

void CocherLangue(TMainForm& fenetre)
{
    const QByteArray choisie = QByteArray::fromStdString(fenetre.Configuration.PatcheLangue);
    for (QAction* article : fenetre.Menus().Options_Langue->actions())
        article->setChecked(article->data() == choisie);
}

void CocherLangueAide(TMainForm& fenetre)
{
    for (const auto& [action, langue] : ArticlesAide)
        fenetre.Action(action)->setChecked(langue == fenetre.Configuration.FichierAide);
}

void ActiverAidesPresentes(TMainForm& fenetre)
{
    bool uneAide = false;
    for (const auto& [action, langue] : ArticlesAide) {
        // An item can be chosen only if its help file exists. The index needs at least one such
        // file, and without any the help path is emptied too.
        const bool presente = platform::isFile(CheminFichierAide(fenetre.Configuration.RepertoireProg, langue));
        fenetre.Action(action)->setEnabled(presente);
        uneAide |= presente;
    }
    fenetre.Action(TAction::Mn_Aide_Index)->setEnabled(uneAide);
    if (!uneAide)
        fenetre.Textes.CheminAide.clear();
}

void ChoisirLangue(TMainForm& fenetre, const std::string& nom)
{
    const cSablier sablier;
    // The texts must be loaded before `AppliquerLangue` reads them for the window and the
    // palettes.
    ChangerLangue(fenetre.Configuration, fenetre.Textes, nom);
    AppliquerLangue(fenetre);
    fenetre.Affichage().AppliquerParametres();
}

} // namespace

void ConstruireMenuLangues(TMainForm& fenetre)
{
    QMenu* menu = fenetre.Menus().Options_Langue;
    auto* groupe = new QActionGroup(menu);
    for (const TLangue& langue : ListerPatchesLangue(fenetre.Configuration.RepertoireProg)) {
        // The separator counts as an action itself. When the count reaches `NbLanguesFournies` it
        // goes one past it, so the test succeeds once and the separator falls just before the next
        // language.
        if (menu->actions().size() == NbLanguesFournies)
            menu->addSeparator();
        const QString nom = platform::toQString(langue.Nom);
        // `langue` is captured by value, since the loop's list is gone when the item is clicked.
        QAction* article =
            menu->addAction(SansRaccourci(nom), &fenetre, [&fenetre, langue] { ChoisirLangue(fenetre, langue.Nom); });
        article->setObjectName("Options_Langue_" + nom);
        // The plain name is kept as data because the visible text has passed through
        // `SansRaccourci` and may differ.
        article->setData(QByteArray::fromStdString(langue.Nom));
        article->setCheckable(true);
        article->setEnabled(langue.Installee);
        groupe->addAction(article);
    }

    // An action group is exclusive by default, so one help language is ticked at a time.
    auto* aides = new QActionGroup(&fenetre);
    for (const auto& [action, langue] : ArticlesAide)
        aides->addAction(fenetre.Action(action));
}

void AppliquerLangue(TMainForm& fenetre)
{
    TraduireDialoguesStandard(fenetre);
    TraduireFenetrePrincipale(fenetre);
    fenetre.Palettes().Traduire();
    ActiverAidesPresentes(fenetre);
    CocherLangue(fenetre);
    CocherLangueAide(fenetre);
}

void ChoisirLangueAide(TMainForm& fenetre, TLangueAide langue)
{
    fenetre.Configuration.FichierAide = langue;
    // Reads the setting written just above, so the two lines cannot change places.
    ChoisirFichierAide(fenetre.Configuration, fenetre.Textes);
    CocherLangueAide(fenetre);
}

void AfficherIndexAide(TMainForm& fenetre)
{
    AfficherAide(&fenetre, fenetre.Textes, TAide::Index);
}
