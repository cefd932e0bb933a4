// How the menus are built and kept up to date. What each of them holds is in uMenusContenu.cpp.

#include "shell/window/uMenus.h"

#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uRoutines.h"
#include "shell/Main.h"
#include "widgets/uIcones.h"

#include <QMenu>
#include <QMenuBar>

namespace {

/// In a menu, what follows a tab would be shown as a shortcut.
QString LegendeLitterale(const QString& texte)
{
    return SansRaccourci(texte).replace('\t', ' ');
}

// The actions accepted here may get a shortcut letter in DonnerRaccourcis; the others keep the
// text that Traduire gives them.
bool PrendUnRaccourci(TAction action)
{
    using enum TAction;
    return Legende(action).Position > 0 && action != Beat_1 && action != FWOnlineMenu;
}

} // namespace

// Menus and copied actions are built without text, which they get from Traduire.
// MajFichiersRecents comes last because it uses Separateur and the entries for recent files, which
// have to exist by then.
cMenus::cMenus(TMainForm& fenetre) : fenetre(fenetre)
{
    CreerMenuFichier();
    CreerMenusEdition();
    CreerMenusNote();
    CreerMenusOutils();
    CreerMenusOptions();
    CreerMenusSurgissants();
    CreerMenusFrettes();
    MajFichiersRecents();
}

// Surgissant is given no articles because it would fill the menu with copies. The menu is filled
// here with the window's own actions instead, so their state and text show directly.
QMenu* cMenus::Menu(const char* nom, const TTexte& legende, std::initializer_list<TArticle> articles)
{
    QMenu* menu = Surgissant(nom, {});
    legendes.emplace_back(menu->menuAction(), legende);
    avecRaccourci << menu->menuAction();
    Remplir(menu, articles, false);
    return menu;
}

void cMenus::Principal(const char* nom, const TTexte& legende, std::initializer_list<TArticle> articles)
{
    fenetre.menuBar()->addMenu(Menu(nom, legende, articles));
}

QMenu* cMenus::Surgissant(const char* nom, std::initializer_list<TArticle> articles)
{
    auto* menu = new QMenu(&fenetre);
    menu->setObjectName(nom);
    Remplir(menu, articles, true);
    return menu;
}

// With `copies`, each action is doubled by Copie, so a popup has texts of its own: the letters
// that DonnerRaccourcis writes into the window's actions do not show in it. Submenus and
// ready-made actions go in as they are, and an article of no other kind becomes a separator.
void cMenus::Remplir(QMenu* menu, std::initializer_list<TArticle> articles, bool copies)
{
    const auto ajouter = [&](TAction action) {
        menu->addAction(copies ? Copie(action, Legende(action)) : fenetre.Action(action));
        if (PrendUnRaccourci(action))
            avecRaccourci << fenetre.Action(action);
    };
    for (const TArticle& article : articles) {
        if (const auto* action = std::get_if<TAction>(&article))
            ajouter(*action);
        else if (const auto* suite = std::get_if<TSuite>(&article))
            std::ranges::for_each(Suite(suite->first, suite->second), ajouter);
        else if (const auto* sousMenu = std::get_if<QMenu*>(&article))
            menu->addMenu(*sousMenu);
        else if (const auto* prete = std::get_if<QAction*>(&article))
            menu->addAction(*prete);
        else
            menu->addSeparator();
    }
}

// The model leads: its enabled and checked states flow to the copy, and a click on the copy
// triggers the model, so the command is run in one place. This cannot loop, as setChecked does not
// emit `triggered`. Only changes are passed on, and whether the model is checkable is read once,
// here.
QAction* cMenus::Copie(TAction action, const TTexte& legende, const QString& nom)
{
    QAction* modele = fenetre.Action(action);
    auto* copie = new QAction(modele->icon(), {}, &fenetre);
    copie->setObjectName(nom.isEmpty() ? modele->objectName() + "_2" : nom);
    copie->setCheckable(modele->isCheckable());
    QObject::connect(modele, &QAction::enabledChanged, copie, &QAction::setEnabled);
    QObject::connect(modele, &QAction::toggled, copie, &QAction::setChecked);
    QObject::connect(copie, &QAction::triggered, modele, &QAction::trigger);
    legendes.emplace_back(copie, legende);
    return copie;
}

// Adds the disabled line shown when the score has no marker and registers the menu, so that
// RemplirMarkers can fill it. A null `cleLegende` makes each entry the bare marker name.
QMenu* cMenus::AvecMarkers(QMenu* menu, const char* nomSansMarker, TAction action, const char* cleLegende)
{
    QAction* sansMarker = menu->addAction(QString());
    sansMarker->setObjectName(nomSansMarker);
    sansMarker->setEnabled(false);
    listesMarkers.push_back({menu, sansMarker, action, cleLegende});
    return menu;
}

// The order counts: setting the texts wipes the shortcut letters, so DonnerRaccourcis runs last.
// It and RemplirMarkers read fenetre.Textes, not the argument, so the window must already hold the
// new texts.
void cMenus::Traduire(const cTextesFenetre& textes)
{
    for (const auto& [action, legende] : legendes)
        action->setText(textes[legende]);
    for (const TListeMarkers& liste : listesMarkers)
        liste.SansMarker->setText("(" + textes[Mn300(37)] + ")");
    RemplirMarkers();
    if (textes.Completes())
        DonnerRaccourcis(*fenetre.menuBar());
}

void cMenus::DonnerRaccourcis(const QWidget& niveau) const
{
    // A fresh list for each level: a letter has to be unique among the entries of one menu, but
    // may come back in its submenus.
    QString lettresUtilisees;
    for (QAction* action : niveau.actions()) {
        if (avecRaccourci.contains(action))
            action->setText(fenetre.Textes.AjouterRaccourci(action->text(), lettresUtilisees));
        if (const QMenu* sousMenu = QMenu::menuInAction(action))
            DonnerRaccourcis(*sousMenu);
    }
}

void cMenus::MajMenusMarkers()
{
    std::vector<std::string> noms;
    for (const cMesure& mesure : fenetre.PartitionCourante.Mesures)
        if (mesure.Marker)
            noms.push_back(mesure.Marker->Nom);
    // The exchange stores the new names and returns the old ones, so the entries are rebuilt only
    // when a name or the order has changed.
    if (std::exchange(nomsMarkers, noms) != noms)
        RemplirMarkers();
}

void cMenus::RemplirMarkers()
{
    for (TListeMarkers& liste : listesMarkers) {
        // Deleting an action also takes it out of its menu. The exchange empties the list first,
        // so it keeps no pointer to a deleted entry.
        qDeleteAll(std::exchange(liste.Articles, {}));
        liste.SansMarker->setVisible(nomsMarkers.empty());
        if (nomsMarkers.empty())
            continue;
        const QIcon image = Icone(liste.Action == TAction::Marker_AllerA ? "Image_Marker" : NomAction(liste.Action));
        const QString modele = liste.CleLegende ? fenetre.Textes.Traduire(liste.CleLegende) : "%s";
        int numero = 0;
        for (const std::string& nom : nomsMarkers) {
            const QString legende = RemplacerTexte(modele, "%s", platform::fromWindows1252(nom));
            liste.Articles << liste.Menu->addAction(
                image, LegendeLitterale(legende), &fenetre,
                [this, action = liste.Action, numero = ++numero] { fenetre.Executer(action, numero); });
        }
    }
}

// Adds one full set of MaxFichiersRecents entries before `avant`, hidden or shown later by
// MajFichiersRecents. For rank 2 of set 1 the name is Fichier_Dernier2Ouvert1.
void cMenus::CreerFichiersRecents(QMenu* menu, QAction* avant, int jeu)
{
    for (int rang = 1; rang <= MaxFichiersRecents; ++rang) {
        auto* article = new QAction(&fenetre);
        article->setObjectName(QString("Fichier_Dernier%1Ouvert%2").arg(rang).arg(jeu));
        QObject::connect(article, &QAction::triggered, &fenetre,
                         [this, rang] { fenetre.Executer(TAction::Fichier_DernierOuvert, rang); });
        menu->insertAction(avant, article);
        fichiersRecents.push_back(article);
    }
}

void cMenus::MajFichiersRecents()
{
    const auto& chemins = fenetre.Configuration.FichiersRecents;
    Separateur->setVisible(!chemins.empty());
    for (std::size_t article = 0; article < fichiersRecents.size(); ++article) {
        // The sets lie end to end in fichiersRecents, so the remainder is the rank within a set.
        // This holds only while each set has exactly MaxFichiersRecents entries.
        const std::size_t rang = article % MaxFichiersRecents;
        const QString nom = rang < chemins.size() ? platform::toQString(chemins[rang].filename()) : QString();
        // Ranks beyond the stored paths have an empty name and are hidden; with two paths, ranks 0
        // and 1 show as 1 and 2.
        fichiersRecents[article]->setVisible(!nom.isEmpty());
        fichiersRecents[article]->setText("&" + QString::number(rang + 1) + "  " + LegendeLitterale(nom));
    }
}

// Greys out the menu titles only; the actions inside are switched by the free function of the same
// name, which calls this one.
void cMenus::ActiverEdition(bool active)
{
    for (QMenu* menu : std::as_const(menusEdition))
        menu->menuAction()->setEnabled(active);
}
