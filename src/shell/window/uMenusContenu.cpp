// What each menu holds.

#include "mixer/uTableMixage.h"
#include "shell/commands/uCommandesSaisie.h"
#include "shell/window/uMenus.h"

#include <QMenu>
#include <QMenuBar>

using enum TAction;

// One line for each group of items; {} is a separator.
// clang-format off

void cMenus::CreerMenuFichier()
{
    // The inner Menu calls run while this list is being built, so the Import and Export menus are
    // already filled when the File menu takes them in. The closing {} puts a separator before the
    // recent files.
    QMenu* menu = Menu("Mn_Fichier", Mn(1), {
        Fichier_Nouveau, Fichier_Ouvrir, Fichier_Parcourir, {},
        Fichier_Enregistrer, Fichier_EnregistrerSous, {},
        Fichier_Proprietes, {},
        Menu("Fichier_Import1", Mn(9), {Fichier_Import_MIDI, Fichier_Import_ASCII}),
        Menu("Fichier_Export1", Mn(10), {Fichier_Export_MIDI, Fichier_Export_ASCII, Fichier_Export_FW220}), {},
        Fichier_Imprimer, Fichier_Imp_Apercu, Fichier_Imp_Config, {}});
    // This second separator is kept in a member because the recent files are placed in relation to
    // it. It has to exist before CreerFichiersRecents is called.
    Separateur = menu->addSeparator();
    Separateur->setObjectName("Separateur");
    CreerFichiersRecents(menu, Separateur, 1);
    // Quit is added by a separate call so that it comes after the separator. With false the menu
    // takes the action itself, not a copy.
    Remplir(menu, {Fichier_Quitter}, false);
    fenetre.menuBar()->addMenu(menu);
}

void cMenus::CreerMenusEdition()
{
    // Edit and, further down, Effects go into menusEdition instead of through Principal, because
    // ActiverEdition has to reach both of them later.
    menusEdition << Menu("Mn_Edition", Mn(17), {
        Edition_Couper, Edition_Copier, Edition_Coller, {},
        Bar_Insert, Bar_Clear, {},
        Edition_Inserer_MixTableChange});
    fenetre.menuBar()->addMenu(menusEdition.last());

    // A TSuite names only its two ends. What lies between comes from the order of TAction, so
    // moving an enumerator there changes this menu.
    Principal("Mn_Piste", Mn(24), {
        TSuite{Track_First, Track_Last}, {},
        Track_Properties, Track_Insert, Track_Remove});

    Principal("Mn_Mesure", Mn(25), {
        TSuite{Bar_First, Bar_Last}, {},
        Mesure_Signature, {},
        Mesure_RenvDeb, Mesure_Repet, Mesure_RenvFin});
}

void cMenus::CreerMenusNote()
{
    // Each Beat_ action borrows the icon of the tuplet button of the same rank: rank 0 pairs
    // Beat_3 with Duree_Accord_Triolet_3. Both runs of enumerators must therefore keep the order
    // and length of Triolets.
    for (int rang = 0; rang < std::ssize(Triolets); ++rang)
        fenetre.Action(Beat_3 + rang)->setIcon(fenetre.Action(Duree_Accord_Triolet_3 + rang)->icon());
    // Built before the Note menu, which lists it: until this assignment the member is still
    // nullptr.
    Note_Duration = Menu("Note_Duration", Mn300(20), {
        TSuite{Duree_Note_Ronde, Duree_Note_QCroche}, {},
        Duree_Note_Pointe, Duree_Note_XTuplet});

    Principal("Mn_Note", Mn(41), {
        Beat_Insert, Beat_Delete, CopyBeatToTheEnd, {},
        Beat_Link, Duree_Note_Liee, Duree_Accord_Silence, {},
        Menu("Beat_Duration", Mn300(19), {
            TSuite{Duree_Accord_Ronde, Duree_Accord_QCroche}, {},
            Duree_Accord_Pointe, {},
            TSuite{Beat_1, Beat_13}}),
        Note_Duration,
        Menu("Note_Dynamic", Mn(84), {
            TSuite{Dynamic_ppp, Dynamic_fff}, {},
            Dynamic_Accord, Dynamic_SetDefault}), {},
        Accord_Diagramme, Accord_Texte, {},
        Note_MoveUp, Note_MoveDown});

    menusEdition << Menu("Mn_Effets", Mn(63), {
        EffetNote_BendType, EffetNote_HOPO, EffetNote_PickSlide, {},
        EffetAccord_Vibrato, EffetAccord_TremoloBar, EffetAccord_CoupVB, {},
        EffetNote_Appogiature, EffetAccord_HarmN, EffetAccord_HarmA, EffetAccord_FadeIn, {},
        EffetAccord_Tapping, EffetAccord_Slap, EffetAccord_Pop, {},
        EffetNote_Sugeree, EffetNote_LetRing, EffetNote_DeadNote, {},
        EffetAccord_BrushUp, EffetAccord_BrushDown});
    fenetre.menuBar()->addMenu(menusEdition.last());
}

void cMenus::CreerMenusOutils()
{
    // AvecMarkers takes an empty submenu and hands back a menu, so the call can stand in the list
    // like any other item. The marker entries themselves come later, from MajMenusMarkers.
    Principal("Mn_Markers", Mn300(26), {
        Marker_Ajouter, Marker_Liste, {},
        Marker_AllerPrec,
        AvecMarkers(Menu("Marker_AllerA1", Mn300(34), {}), "Marker_AllerMarker_M1", Marker_AllerA),
        Marker_AllerSuiv});

    Principal("Mn_Tools", Mn300(40), {
        Tools_SpeedTrainer, {},
        TSuite{Tools_Transposer, Tools_AssistantDynamic}, {},
        Tools_CheckBarDuration, Tools_Redecouper, Tools_CompleterReduire, {},
        Tools_Solfege, Tools_PercussionAssistant});

    Principal("Mn_Son", Mn(95), {
        Lecture_JouerPosEC, Lecture_JouerDebut, Lecture_JouerMesureEC,
        AvecMarkers(Menu("Lecture_JouerMarker1", Mn300(38), {}), "Lecture_JouerMarker_M1", Lecture_JouerMarker),
        Lecture_Stop, {},
        Lecture_EnBoucle, Lecture_Metronome, Lecture_CountDown, {},
        Lecture_JouerPendantSaisie});
}

void cMenus::CreerMenusOptions()
{
    ToolBars1 = Menu("ToolBars1", Mn300(48), {
        TSuite{Affichage_ToolBar_Fichier, Affichage_ToolBar_Dynamic}, {},
        Affichage_ToolBar_All, Affichage_ToolBar_Aucune, Affichage_ToolBar_PosParDefaut});

    Principal("Mn_Affichage", Mn(107), {
        Affichage_Vue_Multipiste, {},
        Affichage_Scrolling_Vertical, Affichage_Scrolling_Horizontal, {},
        Affichage_Esp_Regulier, Affichage_MontrerLetRing, Affichage_MontrerDynamique, {},
        Affichage_PermuterVue, ToolBars1});

    // Starts without items; the member keeps it within reach for filling.
    Options_Langue = Menu("Options_Langue", Mn(111), {});
    Principal("Mn_Options", Mn300(65), {
        Options_Preferences, Options_MIDISetup, {},
        Options_Langue,
        Menu("Options_LangueAide", Mn(112), {Options_LangueAide_US, Options_LangueAide_FR, Options_LangueAide_DE})});

    Principal("Mn_Aide", Mn(113), {
        Mn_Aide_Index, FWOnlineMenu, {},
        Mn_Aide_APropos});
}

void cMenus::CreerMenusSurgissants()
{
    PopupMenu_DerniersFichiers = Surgissant("PopupMenu_DerniersFichiers", {});
    // Follows CreerMenuFichier, since fichiersRecents holds the File menu's five entries first and
    // these five after them.
    CreerFichiersRecents(PopupMenu_DerniersFichiers, nullptr, 2);

    // Under the tuplet button, whose actions they are named after.
    PopupMenu_TrioletAccord = Surgissant("PopupMenu_TrioletAccord", {});
    // The copy stands for Beat_3 + rang and takes its caption, but its object name comes from the
    // tuplet button. At rank 0, the copy of Beat_3 is captioned "3" and bears the name of
    // Duree_Accord_Triolet_3 with "_2" added.
    for (int rang = 0; rang < std::ssize(Triolets); ++rang)
        PopupMenu_TrioletAccord->addAction(Copie(Beat_3 + rang, Legende(Beat_3 + rang),
                                                 QString(NomAction(Duree_Accord_Triolet_3 + rang)) + "_2"));
    PopupMenu_DureeNote = Surgissant("PopupMenu_DureeNote", {TSuite{Duree_Note_Ronde, Duree_Note_QCroche}});

    PopupMenu_Lecture = Surgissant("PopupMenu_Lecture", {TSuite{Lecture_JouerPosEC, Lecture_JouerMesureEC}, {}});
    // The key gives the markers a caption here, where the Sound menu shows their bare names.
    AvecMarkers(PopupMenu_Lecture, "Lecture_JouerMarker2_M1", Lecture_JouerMarker, "Gene-JouerDepuis");

    PopupMenu_Marker = Surgissant("PopupMenu_Marker", {});
    AvecMarkers(PopupMenu_Marker, "Marker_AllerMarker_M2", Marker_AllerA, "Gene-AllerA");

    // Creates the menu that CreerMenusFrettes extends, so it must run first; the last {} separates
    // these items from the fret submenus. The marker item is a copy with its own caption,
    // Mn300(27), where the Markers menu uses Mn300(28).
    PopupMenu_ZoneSaisie = Surgissant("PopupMenu_ZoneSaisie", {
        Edition_Couper, Edition_Copier, Edition_Coller, {},
        Bar_Insert, Bar_Clear, {},
        Copie(Marker_Ajouter, Mn300(27) + "...", "Insert_Marker2"), Edition_Inserer_MixTableChange, {},
        Lecture_JouerMesureEC3, {}});

    fenetre.Mixage().AjouterAuMenuPorts(Copie(Options_MIDISetup, Mn300(62) + "...", "PortsConfiguration"));
}

// clang-format on

/// Thirty items in one column would fill the screen, so the frets come by tens.
void cMenus::CreerMenusFrettes()
{
    // MaxFrette only limits where a ten may start. With dizaine at 20 the submenu is titled "20 -
    // 29" and holds frets 20 to 29.
    for (int dizaine = 0; dizaine < MaxFrette; dizaine += 10) {
        QMenu* menu = PopupMenu_ZoneSaisie->addMenu(QString("%1 - %2").arg(dizaine).arg(dizaine + 9));
        // The fret is captured by value, as the loop variable is gone when the item is chosen.
        // Fret 7 shows as "7" but is named ValNote_07, padded to two digits.
        for (int frette = dizaine; frette < dizaine + 10; ++frette)
            menu->addAction(QString::number(frette), &fenetre, [this, frette] { ChoisirFrette(fenetre, frette); })
                ->setObjectName(QString("ValNote_%1").arg(frette, 2, 10, QChar('0')));
    }
}
