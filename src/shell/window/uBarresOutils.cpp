/*
 * Builds the toolbars of the main window and keeps them in step with playback, the current note
 * and the stored layout. `Commencer` opens a bar and makes it `enCours`, and the helpers that
 * follow add their buttons to that bar, so the order of the calls is the order on screen. Most
 * buttons simply carry an action of the window; the few that change action, icon or text are kept
 * as members and updated by `SuivreLecture` and `SuivreActions`. The checked state of a bar's
 * action and the visibility of the bar must agree, and the methods at the end work in both
 * directions to keep them so.
 */
#include "shell/window/uBarresOutils.h"

#include "midi/engine/uMidi.h"
#include "shell/Main.h"
#include "shell/window/uEtatActions.h"
#include "shell/window/uMenus.h"
#include "shell/window/uPanneaux.h"
#include "widgets/FW_RzSpnEdt.h"
#include "widgets/uIcones.h"

#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

using enum TAction;

constexpr QSize TailleIcones{24, 24};
constexpr int TempoMin = 8;
constexpr int TempoMax = 300;
// In percent of the score's tempo.
constexpr int Vitesses[] = {25, 50, 75, 125, 150, 175, 200};
// Must be one of `Vitesses`: it decides which menu entry starts checked, and `AppliquerVitesse`
// counts on there being one.
constexpr int VitesseInitiale = 50;
// In milliseconds, for the step buttons.
constexpr int RepetitionRapide = 100;
// The wait before a held step button starts repeating when nothing plays. During playback the
// shorter `RepetitionRapide` serves for this wait too.
constexpr int DelaiPasAPas = 300;

struct TRangee {
    Qt::ToolBarArea Dock;
    std::vector<TAction> Barres;
};

// The bars of each row from left to right. Every bar must appear here once: `PositionsParDefaut`
// takes them all out of the window and puts back only those listed.
const TRangee RangeesParDefaut[] = {
    {Qt::TopToolBarArea,
     {Affichage_ToolBar_Fichier, Affichage_ToolBar_Marker, Affichage_ToolBar_Affichage, Affichage_ToolBar_Mesure}},
    {Qt::TopToolBarArea,
     {Affichage_ToolBar_Duration, Affichage_ToolBar_NoteDuration, Affichage_ToolBar_Lecture, Affichage_ToolBar_Tempo}},
    {Qt::BottomToolBarArea, {Affichage_ToolBar_Effets, Affichage_ToolBar_Dynamic}},
};

/// The narrow drop-down arrow beside a button. It is a button of its own, since its neighbour's action may change or
/// be disabled.
class cFleche : public QToolButton {
private:
    // Without the flag the style draws no menu mark of its own beside the arrow icon. The menu
    // still opens, since that depends on the button's menu and popup mode.
    void initStyleOption(QStyleOptionToolButton* option) const override
    {
        QToolButton::initStyleOption(option);
        option->features.setFlag(QStyleOptionToolButton::HasMenu, false);
    }
};

/// The buttons that are not named after their action, with a 2.
const std::pair<TAction, const char*> NomsDeBoutons[] = {
    {Affichage_Vue_Multipiste, "Affichage_vue_Multipiste2"},
    {Affichage_PermuterVue, "PermuteView2"},
    {Mesure_RenvDeb, "Bar_RepeatOpen2"},
    {Mesure_Repet, "Bar_AlternateEndings2"},
    {Mesure_RenvFin, "Bar_RepeatClose2"},
    {Edition_Inserer_MixTableChange, "Edition_MixTableChange2"},
    {EffetNote_BendType, "Effets_BendType2"},
    {EffetNote_HOPO, "Effets_HOPO2"},
    {EffetNote_PickSlide, "Effets_PickSlide2"},
    {EffetNote_Appogiature, "Effets_Appogiature2"},
    {EffetNote_LetRing, "Effets_LetRing2"},
    {EffetNote_Sugeree, "Effet_NoteSugeree2"},
    {EffetNote_DeadNote, "Effet_Note_X2"},
    {EffetAccord_Vibrato, "Effets_Vibrato2"},
    {EffetAccord_TremoloBar, "Effets_TremoloBar2"},
    {EffetAccord_CoupVB, "Effets_CoupVB2"},
    {EffetAccord_HarmN, "Effets_HarmN2"},
    {EffetAccord_HarmA, "Effets_HarmA2"},
    {EffetAccord_FadeIn, "Effets_FadeIn2"},
    {EffetAccord_Tapping, "Effets_Tapping2"},
    {EffetAccord_Slap, "Effets_Slap2"},
    {EffetAccord_Pop, "Effets_Pop2"},
    {EffetAccord_BrushUp, "Effets_BrushUp2"},
    {EffetAccord_BrushDown, "Effets_BrushDown2"},
};

// The table is searched first, then the rule applies: `EffetNote_HOPO` gives "Effets_HOPO2", while
// `Edition_Copier`, not in the table, gives its action name and a 2.
QString NomDeBouton(TAction action)
{
    const auto* nom = std::ranges::find(NomsDeBoutons, action, &std::pair<TAction, const char*>::first);
    return nom != std::end(NomsDeBoutons) ? QString(nom->second) : QString(NomAction(action)) + "2";
}

// The place of a bar in `barres`, counted from `Affichage_ToolBar_Fichier` at 0. The bar actions
// must therefore stay together in `TAction`, with that one first.
std::size_t Rang(TAction barre)
{
    return static_cast<std::size_t>(barre) - static_cast<std::size_t>(Affichage_ToolBar_Fichier);
}

std::vector<TAction> ActionsDesBarres()
{
    return Suite(Affichage_ToolBar_Fichier, Affichage_ToolBar_Dynamic);
}

// Uses the decimal sign of the system: 50 gives "0.50 " or "0,50 ".
QString TexteVitesse(int centiemes)
{
    return QLocale::system().toString(centiemes / 100.0, 'f', 2) + " ";
}

} // namespace

// The menus and the dock window are used from the first bar on, so `fenetre` must already have
// them.
cBarresOutils::cBarresOutils(TMainForm& fenetre) : fenetre(fenetre)
{
    CreerBarresDuHaut();
    CreerBarresDeDuree();
    CreerBarreLecture();
    CreerBarreTempo();
    CreerBarresDuMilieu();
    // The close buttons come after all the others, because `PositionsParDefaut` takes the last
    // action of a bar to be its close button.
    for (const TAction action : ActionsDesBarres())
        AjouterFermeture(action);
    PositionsParDefaut();
}

void cBarresOutils::CreerBarresDuHaut()
{
    Commencer(Affichage_ToolBar_Fichier);
    Groupe({Fichier_Nouveau, Fichier_Ouvrir});
    Fleche("Fichier_Ouvrir_Choix", fenetre.Menus().PopupMenu_DerniersFichiers);
    Bouton(Fichier_Enregistrer);
    Groupe({Fichier_Proprietes, Options_Preferences});
    Groupe({Fichier_Imprimer, Fichier_Imp_Apercu});
    Groupe({Edition_Couper, Edition_Copier, Edition_Coller});

    Commencer(Affichage_ToolBar_Mesure);
    Groupe({Track_Insert, Track_Properties});
    Groupe({Bar_Insert, Bar_Clear});
    Groupe(Suite(Mesure_Signature, Mesure_RenvFin));

    Commencer(Affichage_ToolBar_Marker);
    Groupe({Marker_Ajouter, Marker_Liste});
    Groupe({Marker_AllerPrec});
    Marker_AllerA2 = BoutonMenu("Marker_AllerA2", fenetre.Menus().PopupMenu_Marker);
    // This button opens a menu and has no action of its own to give it a picture.
    Marker_AllerA2->setIcon(fenetre.Action(Marker_AllerA)->icon());
    Bouton(Marker_AllerSuiv);

    Commencer(Affichage_ToolBar_Affichage);
    Groupe(Suite(Affichage_Vue_Multipiste, Affichage_Scrolling_Horizontal));
    Groupe({Affichage_PermuterVue});
}

void cBarresOutils::CreerBarresDeDuree()
{
    Commencer(Affichage_ToolBar_Duration);
    Groupe(Suite(Duree_Accord_Ronde, Duree_Accord_QCroche));
    Groupe({Duree_Accord_Pointe});
    // Created without an action; `SuivreActions` gives it the tuplet action that applies.
    Duree_Accord_XTuplet2 = Bouton("Duree_Accord_XTuplet2");
    Duree_Accord_XTupletType = Fleche("Duree_Accord_XTupletType", fenetre.Menus().PopupMenu_TrioletAccord);
    Groupe({Duree_Accord_Silence});

    Commencer(Affichage_ToolBar_NoteDuration);
    Duree_Note_Duree2 = BoutonMenu("Duree_Note_Duree2", fenetre.Menus().PopupMenu_DureeNote);
    // Not `Groupe`, which would put a separator after the duration button.
    for (const TAction action : Suite(Duree_Note_Pointe, Duree_Note_Liee))
        Bouton(action);
}

void cBarresOutils::CreerBarreLecture()
{
    Commencer(Affichage_ToolBar_Lecture);
    // The first action only serves to create the button, and the name drawn from it is replaced,
    // because the action changes with playback. `SuivreLecture` gives the right one below, once
    // the three buttons it handles exist.
    Lecture_Play2 = Bouton(Lecture_JouerPosEC);
    Lecture_Play2->setObjectName("Lecture_Play2");
    Fleche("Lecture_Play_Choix", fenetre.Menus().PopupMenu_Lecture);
    Groupe({Lecture_Debut});
    Lecture_PasAPas_Ar2 = BoutonPasAPas(Lecture_PasAPas_Ar);
    Lecture_PasAPas_Av2 = BoutonPasAPas(Lecture_PasAPas_Av);
    Bouton(Lecture_Fin);
    Groupe({Lecture_EnBoucle, Lecture_Metronome, Lecture_CountDown});
    SuivreLecture();
}

QToolButton* cBarresOutils::BoutonPasAPas(TAction action)
{
    QToolButton* bouton = Bouton(action);
    bouton->setAutoRepeat(true);
    bouton->setAutoRepeatInterval(RepetitionRapide);
    // A repeating button also reports a release at each step, while it is still down.
    QObject::connect(bouton, &QToolButton::released, &fenetre, [this] {
        // Playback resumes only when both step buttons are up, so the releases reported during a
        // repeat are passed over.
        if (!PasAPasEnfonce())
            fenetre.Midi().Reprendre();
    });
    return bouton;
}

bool cBarresOutils::PasAPasEnfonce() const
{
    return Lecture_PasAPas_Ar2->isDown() || Lecture_PasAPas_Av2->isDown();
}

// To be called whenever playback starts or stops. The same three buttons then change role: play
// becomes stop, and the steps become fast rewind and fast forward.
void cBarresOutils::SuivreLecture()
{
    const bool enLecture = fenetre.EnLecture();
    DonnerAction(Lecture_Play2, fenetre.Action(enLecture ? Lecture_Stop : fenetre.ActionLecture));
    DonnerAction(Lecture_PasAPas_Ar2, fenetre.Action(enLecture ? Lecture_RetourRapide : Lecture_PasAPas_Ar));
    DonnerAction(Lecture_PasAPas_Av2, fenetre.Action(enLecture ? Lecture_AvanceRapide : Lecture_PasAPas_Av));
    for (QToolButton* bouton : {Lecture_PasAPas_Ar2, Lecture_PasAPas_Av2})
        bouton->setAutoRepeatDelay(enLecture ? RepetitionRapide : DelaiPasAPas);
}

void cBarresOutils::CreerBarreTempo()
{
    Commencer(Affichage_ToolBar_Tempo);
    Tempo_ValeurTempo = new TFW_RzSpinEdit(TempoMin, TempoMax, fenetre.PartitionCourante.Tempo);
    Tempo_ValeurTempo->setObjectName("Tempo_ValeurTempo");
    // Reached by a click but not by Tab.
    Tempo_ValeurTempo->setFocusPolicy(Qt::ClickFocus);
    enCours->addWidget(Tempo_ValeurTempo);
    // A new tempo is applied on a click of the arrows or on leaving the edit; `Termine` only gives
    // the keyboard back to the window.
    QObject::connect(Tempo_ValeurTempo, &TFW_RzSpinEdit::OnButtonClick, &fenetre, [this] { AppliquerTempo(); });
    QObject::connect(Tempo_ValeurTempo, &TFW_RzSpinEdit::OnExit, &fenetre, [this] { AppliquerTempo(); });
    QObject::connect(Tempo_ValeurTempo, &TFW_RzSpinEdit::Termine, &fenetre, &TMainForm::RendreClavier);

    enCours->addSeparator();
    Tempo_Coef = Bouton("Tempo_Coef");
    Tempo_Coef->setCheckable(true);
    Tempo_Coef->setText(TexteVitesse(VitesseInitiale));
    // `clicked` comes from the user only. The speed menu checks this button by program, which does
    // not emit it, and so has to call `AppliquerVitesse` itself.
    QObject::connect(Tempo_Coef, &QToolButton::clicked, &fenetre, [this] { AppliquerVitesse(); });
    // The order matters: the menu entries are connected to `Tempo_Coef`, and the arrow below needs
    // the finished menu.
    CreerMenuVitesses();
    Fleche("Tempo_Coef_Choix", PopupMenu_TempoX);
}

void cBarresOutils::CreerMenuVitesses()
{
    PopupMenu_TempoX = new QMenu(&fenetre);
    PopupMenu_TempoX->setObjectName("PopupMenu_TempoX");
    // An action group is exclusive by default, so choosing a speed unchecks the previous one and
    // one entry stays checked.
    auto* groupe = new QActionGroup(PopupMenu_TempoX);
    for (const int vitesse : Vitesses) {
        QAction* article = PopupMenu_TempoX->addAction("x " + QString::number(vitesse / 100.0, 'f', 2) + " ");
        // The number is padded to three digits: 50 gives "PopupMenu_Tempo050".
        article->setObjectName(QString("PopupMenu_Tempo%1").arg(vitesse, 3, 10, QChar('0')));
        article->setData(vitesse);
        article->setCheckable(true);
        article->setChecked(vitesse == VitesseInitiale);
        groupe->addAction(article);
        // The entry is already checked when `triggered` arrives, so `AppliquerVitesse` reads the
        // new speed. Choosing a speed also switches it on.
        QObject::connect(article, &QAction::triggered, Tempo_Coef, [this, vitesse] {
            Tempo_Coef->setText(TexteVitesse(vitesse));
            Tempo_Coef->setChecked(true);
            AppliquerVitesse();
        });
    }
}

void cBarresOutils::CreerBarresDuMilieu()
{
    Commencer(Affichage_ToolBar_Effets);
    Groupe({Accord_Diagramme, Accord_Texte, Edition_Inserer_MixTableChange});
    Groupe({EffetNote_BendType, EffetNote_HOPO, EffetNote_PickSlide, EffetNote_Appogiature, EffetNote_LetRing,
            EffetNote_Sugeree, EffetNote_DeadNote});
    Groupe({EffetAccord_Vibrato, EffetAccord_TremoloBar, EffetAccord_CoupVB});
    Groupe(Suite(EffetAccord_HarmN, EffetAccord_Pop));
    Groupe({EffetAccord_BrushUp, EffetAccord_BrushDown});

    Commencer(Affichage_ToolBar_Dynamic);
    Groupe(Suite(Dynamic_ppp, Dynamic_fff));
    Groupe({Dynamic_Accord, Dynamic_SetDefault});
}

// Returns the slot itself, not a copy of the pointer, so that `Commencer` can store the new bar
// through it.
QToolBar*& cBarresOutils::Barre(TAction action)
{
    return barres[Rang(action)];
}

void cBarresOutils::Commencer(TAction action)
{
    enCours = Barre(action) = new QToolBar(&fenetre.Panneaux().Docks());
    // Qt's saved window state recognises a toolbar by its object name, so changing this name would
    // lose the bar's stored position.
    enCours->setObjectName(QString(NomAction(action)).replace("Affichage_ToolBar", "Toolbar"));
    enCours->setIconSize(TailleIcones);
    enCours->layout()->setSpacing(0);
    enCours->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(enCours, &QWidget::customContextMenuRequested, enCours,
                     [this] { fenetre.Menus().ToolBars1->popup(QCursor::pos()); });
    // The bar may also be closed by the window manager, or hidden by the stored positions.
    QObject::connect(enCours->toggleViewAction(), &QAction::toggled, fenetre.Action(action), &QAction::setChecked);
}

QToolButton* cBarresOutils::Bouton(const QString& nom)
{
    return Ajouter(new QToolButton, nom);
}

// Every button of the bars is set up here and goes to `enCours`, so `Commencer` must have been
// called. Without a menu the popup mode has no effect.
QToolButton* cBarresOutils::Ajouter(QToolButton* bouton, const QString& nom, QMenu* menu)
{
    bouton->setObjectName(nom);
    bouton->setAutoRaise(true);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setIconSize(TailleIcones);
    bouton->setMinimumHeight(TailleIcones.height() + 6);
    bouton->setMenu(menu);
    bouton->setPopupMode(QToolButton::InstantPopup);
    enCours->addWidget(bouton);
    return bouton;
}

QToolButton* cBarresOutils::Bouton(TAction action)
{
    QToolButton* bouton = Bouton(NomDeBouton(action));
    // The button takes its icon, text, tooltip and enabled state from the action and follows their
    // changes.
    bouton->setDefaultAction(fenetre.Action(action));
    return bouton;
}

void cBarresOutils::Groupe(const std::vector<TAction>& actions)
{
    // The first group of a bar gets no separator before it.
    if (!enCours->actions().isEmpty())
        enCours->addSeparator();
    for (const TAction action : actions)
        Bouton(action);
}

QToolButton* cBarresOutils::BoutonMenu(const char* nom, QMenu* menu)
{
    return Ajouter(new QToolButton, nom, menu);
}

QToolButton* cBarresOutils::Fleche(const char* nom, QMenu* menu)
{
    QToolButton* bouton = Ajouter(new cFleche, nom, menu);
    bouton->setIcon(Icone("Fleche_Bas"));
    // Replaces the size that `Ajouter` has just set, to fit the narrow width.
    bouton->setIconSize({8, 8});
    bouton->setFixedWidth(14);
    return bouton;
}

/// A floating bar has no frame to close it by.
void cBarresOutils::AjouterFermeture(TAction action)
{
    QToolBar* barre = Barre(action);
    // Closing goes through the window's action, as the menu does, instead of hiding the bar
    // directly.
    QAction* fermer = barre->addAction(Icone("Fermer"), {}, barre, [this, action] { fenetre.Executer(action); });
    fermer->setObjectName(barre->objectName() + "Close");
    fermer->setVisible(false);
    // The button shows when the bar starts floating and hides when it is docked again by hand.
    QObject::connect(barre, &QToolBar::topLevelChanged, fermer, &QAction::setVisible);
}

void cBarresOutils::DonnerAction(QToolButton* bouton, QAction* action)
{
    // Called at every refresh, so nothing is touched when the action is already the right one.
    if (bouton->defaultAction() == action)
        return;
    // A button that keeps two actions offers them as a menu.
    if (QAction* ancienne = bouton->defaultAction())
        bouton->removeAction(ancienne);
    bouton->setDefaultAction(action);
}

void cBarresOutils::Traduire(const cTextesFenetre& textes)
{
    for (const TAction action : ActionsDesBarres())
        Barre(action)->setWindowTitle(textes[Legende(action)]);
    // These controls have no action to supply a tooltip, so they are translated one by one.
    Marker_AllerA2->setToolTip(textes[Mn300(33) + "..."]);
    Duree_Accord_XTupletType->setToolTip(textes.BulleDuree(Mn300(22), false, "/"));
    Duree_Note_Duree2->setToolTip(textes[Mn300(20) + " (Ctrl+'+/-')"]);
    Tempo_ValeurTempo->setToolTip(textes[Mn300(68)]);
    Tempo_Coef->setToolTip(textes[Mn300(42)]);
}

void cBarresOutils::SuivreActions()
{
    // The chord button takes over the tuplet action that applies, and the note's tuplet action
    // borrows its picture. Both change together, so one test covers them.
    QAction* triolet = fenetre.Action(ActionTriolet(fenetre));
    if (Duree_Accord_XTuplet2->defaultAction() != triolet) {
        DonnerAction(Duree_Accord_XTuplet2, triolet);
        fenetre.Action(Duree_Note_XTuplet)->setIcon(triolet->icon());
    }
    Duree_Accord_XTupletType->setEnabled(triolet->isEnabled());

    const QAction* valeur =
        fenetre.Action(ActionDuree(TCibleDuree::Note, fenetre.PartitionCourante.NoteEnCours().Duree));
    // Equal cache keys mean the same picture, and the button is then not redrawn for nothing.
    if (Duree_Note_Duree2->icon().cacheKey() != valeur->icon().cacheKey())
        Duree_Note_Duree2->setIcon(valeur->icon());
    Duree_Note_Duree2->setEnabled(valeur->isEnabled());
}

void cBarresOutils::AfficherTempo()
{
    Tempo_ValeurTempo->SetValue(fenetre.PartitionCourante.Tempo);
}

void cBarresOutils::AppliquerTempo()
{
    // The edit's value passes through `Borner` before it reaches the score, and the player is then
    // given the tempo read back from the score.
    fenetre.PartitionCourante.Tempo = Tempo_ValeurTempo->Borner(Tempo_ValeurTempo->Value());
    fenetre.Midi().ChangerTempo(fenetre.PartitionCourante.Tempo);
    fenetre.PartitionCourante.Modifier(TChangement::Informations);
    // If the edit still has the keyboard, the next digits typed replace the figure instead of
    // adding to it.
    if (Tempo_ValeurTempo->hasFocus())
        Tempo_ValeurTempo->selectAll();
}

void cBarresOutils::AppliquerVitesse()
{
    // One entry is always checked, so the result is used untested. Entry 150 gives 1.5 with the
    // button down, and a raised button gives 1 whatever the entry.
    const QAction* choisie = PopupMenu_TempoX->findChild<QActionGroup*>()->checkedAction();
    fenetre.Midi().ChangerVitesse(Tempo_Coef->isChecked() ? choisie->data().toInt() / 100.0 : 1);
}

void cBarresOutils::Montrer(TAction action)
{
    Barre(action)->setVisible(fenetre.EstCochee(action));
}

void cBarresOutils::MontrerToutes(bool visibles)
{
    for (const TAction action : ActionsDesBarres()) {
        // The action is set first, because `Montrer` reads the visibility from it.
        fenetre.Action(action)->setChecked(visibles);
        Montrer(action);
    }
}

void cBarresOutils::PositionsParDefaut()
{
    QMainWindow& docks = fenetre.Panneaux().Docks();
    for (QToolBar* barre : barres) {
        // This takes the bar out of the layout and hides it without deleting it; `MontrerToutes`
        // shows it again at the end.
        docks.removeToolBar(barre);
        // The close button: a bar that is docked this way does not say that it has stopped floating.
        barre->actions().constLast()->setVisible(false);
    }
    for (const auto& [dock, rangee] : RangeesParDefaut) {
        // Each row starts on a new line of its dock area; without the break the two top rows would
        // run on as one.
        docks.addToolBarBreak(dock);
        for (const TAction action : rangee)
            docks.addToolBar(dock, Barre(action));
    }
    MontrerToutes(true);
}

// The width at which no default row is cut short: each row adds up the preferred widths of its
// bars, and the widest wins. Rows of 400, 650 and 500 give 650.
int cBarresOutils::LargeurParDefaut() const
{
    int plusLarge = 0;
    for (const TRangee& rangee : RangeesParDefaut) {
        int largeur = 0;
        for (const TAction action : rangee.Barres)
            largeur += barres[Rang(action)]->sizeHint().width();
        plusLarge = std::max(plusLarge, largeur);
    }
    return plusLarge;
}

std::string cBarresOutils::Positions() const
{
    // The state is binary and covers the whole dock window, not the toolbars alone; Base64 makes
    // it plain text.
    return fenetre.Panneaux().Docks().saveState().toBase64().toStdString();
}

void cBarresOutils::RestaurerPositions(std::string_view positions)
{
    // The length is passed along because a `string_view` need not end with a null. Data that Qt
    // does not recognise leaves the layout as it is, and the loop then brings the actions in line
    // with the bars as they stand.
    fenetre.Panneaux().Docks().restoreState(
        QByteArray::fromBase64(QByteArray(positions.data(), std::ssize(positions))));
    for (const TAction action : ActionsDesBarres()) {
        QToolBar* barre = Barre(action);
        // `isVisible` would be false for every docked bar as long as the main window is not shown;
        // `isHidden` tells whether the bar itself was hidden.
        const bool visible = !barre->isHidden();
        fenetre.Action(action)->setChecked(visible);
        // Shown before the main window, a floating bar would stay beneath it.
        if (visible && barre->isFloating()) {
            barre->hide();
            // The queued call runs once control is back in the event loop.
            QMetaObject::invokeMethod(barre, &QToolBar::show, Qt::QueuedConnection);
        }
    }
}
