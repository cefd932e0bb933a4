/*
 * Works the main window through its actions, keys and mouse, then reads the outcome from menus,
 * status bar, tool bars, panels and the score itself. The MainWindow fixture finds panes and
 * actions by object name and measures where parts lie, while two free functions list menu items.
 * The check of the command table needs no window. The tool bar test closes the window and builds a
 * second one on the same configuration.
 */
#include "platform/Files.h"
#include "settings/uFichierConfig.h"
#include "settings/uLangues.h"
#include "shell/Editor.h"
#include "shell/commands/uCommandes.h"
#include "shell/commands/uCommandesLangue.h"
#include "shell/window/uPanneaux.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMetaEnum>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <set>

using enum TAction;

namespace {

/// Every item under a menu or a menu bar.
QList<QAction*> itemsOf(const QWidget& menu)
{
    // An item comes before the contents of its sub-menu. A hidden item is skipped together with
    // everything beneath it.
    QList<QAction*> items;
    for (QAction* item : menu.actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        items << item;
        if (const QMenu* submenu = QMenu::menuInAction(item))
            items << itemsOf(*submenu);
    }
    return items;
}

// Takes one level only and keeps the ampersands, so a single comparison covers the texts, their
// accelerators, their number and their order.
QString captionsOf(const QWidget& menu)
{
    QStringList captions;
    for (const QAction* item : menu.actions())
        if (item->isVisible() && !item->isSeparator())
            captions << item->text();
    return captions.join('|');
}

} // namespace

struct MainWindow : Editor {
    QString pane(const QString& name) { return control<QLabel>(window, "RzStatusPane_" + name).text(); }
    void choose(const QString& item) { control<QAction>(window, item).trigger(); }

    QRect placeOf(const QString& name)
    {
        // Layout changes wait as posted events, so a position read straight after a command could
        // be the old one. Mapping to the window makes parts with different parents comparable.
        QApplication::sendPostedEvents();
        const QWidget& part = control(window, name);
        return {part.mapTo(&window, QPoint()), part.size()};
    }
};

TEST(CommandTable, HasOneRowForEachActionAndOneActionForEachKey)
{
    std::set<TAction> actions;
    std::set<QKeySequence> keys;
    for (const TCommande& command : Commandes()) {
        EXPECT_TRUE(actions.insert(command.Action).second) << NomAction(command.Action);
        // Commands without a key have an empty string and must be let through, or the second of
        // them would count as a duplicate. Comparing key sequences instead of strings also finds
        // one key written in two ways.
        EXPECT_TRUE(*command.Touche == 0 || keys.insert(QKeySequence(command.Touche)).second) << command.Touche;
    }
    // As duplicates have been ruled out, equal counts mean that no action lacks a row.
    EXPECT_EQ(std::ssize(actions), QMetaEnum::fromType<TAction>().keyCount());
}

TEST_F(MainWindow, EveryItemAndButtonHasItsTextInEveryLanguage)
{
    // English has to come last, because the captions checked after the loop are the English ones.
    for (const QString language : {"Français", "Deutsch", "Español", "English"}) {
        choose("Options_Langue_" + language);
        EXPECT_EQ(config.PatcheLangue, language.toStdString());
        // The dots are removed first, so that an item left with nothing but "..." counts as having
        // no text.
        for (const QAction* item : itemsOf(*window.menuBar()))
            EXPECT_NE(item->text().remove('.'), "") << item->objectName().toStdString();
        // Picks the buttons whose names end in 2, such as Duree_Accord_Noire2, but not those
        // starting with BT_, such as the track button BT_Piste2.
        for (const QToolButton* button : window.findChildren<QToolButton*>(QRegularExpression("^(?!BT_).*2$")))
            EXPECT_NE(button->toolTip(), "") << button->objectName().toStdString();
    }
    EXPECT_EQ(captionsOf(*window.menuBar()),
              "&File|&Edit|&Track|&Bar|&Note|Effe&cts|&Markers|T&ools|&Play|&View|Opt&ions|&Help");
    EXPECT_EQ(captionsOf(control(window, "PopupMenu_Lecture")),
              "Play|Play from the Start|Play the Current Bar|(no marker defined)");
    EXPECT_EQ(window.Action(Duree_Note_Pointe)->toolTip(), "Dotted [Note] (Ctrl+*)");
}

TEST_F(MainWindow, SwitchingLanguageReachesTitleStatusBarAndHelp)
{
    choose("Options_Langue_Deutsch");
    EXPECT_EQ(window.windowTitle(), "Fretwright 3.0 - " + texts.Traduire("Fichier-SansNom"));
    EXPECT_EQ(pane("DureeEtat"), texts.Traduire("Gene-MesureIncomplete"));
    EXPECT_EQ(window.menuBar()->actions().first()->text(), "&Datei");

    // The help files are English, French and German, so choosing Spanish has to leave the German
    // help selected.
    choose("Options_Langue_Español");
    EXPECT_TRUE(checked(Options_LangueAide_DE));
}

TEST_F(MainWindow, APatchThatLacksASectionGivesEnglishFromThereOnAndNoAccelerators)
{
    // The only text given is the first of MN_000, so the first menu takes "Bestand" and a later
    // item falls back to "First Track". Neither has an ampersand, even though the English patch
    // would give one.
    texts.ChargerTraductions("### PATCH CONFIGURATION ###\n\nAUTOMATIC SHORTCUTS\nDLG_DYNA_000\nMN_000\n\"Bestand\"");
    AppliquerLangue(window);

    EXPECT_EQ(window.menuBar()->actions().first()->text(), "Bestand");
    EXPECT_EQ(window.Action(Track_First)->text(), "First Track");
}

TEST_F(MainWindow, WithoutHelpFilesTheIndexIsDisabled)
{
    for (const char* file : {"FW_en.hlp", "FW_fr.hlp", "FW_de.hlp"})
        std::filesystem::remove(folder / file);
    AppliquerLangue(window);
    EXPECT_FALSE(enabled(Mn_Aide_Index));

    // An empty file is enough, since its presence alone decides. One file enables the index and
    // its own language, while French stays disabled.
    ASSERT_TRUE(platform::writeFileSafely(folder / "FW_de.hlp", ""));
    AppliquerLangue(window);
    EXPECT_TRUE(enabled(Mn_Aide_Index) && enabled(Options_LangueAide_DE) && !enabled(Options_LangueAide_FR));
}

TEST_F(MainWindow, TheStatusBarTellsHowFullTheBarIs)
{
    // Seven quarters in the time of four last 7 x 4/7 = 4 quarters, so the bar must count as
    // exactly full although a single note has no finite decimal length.
    const char* septuplets = "1/1:4(7) 1/1:4(7) 1/1:4(7) 1/1:4(7) 1/1:4(7) 1/1:4(7) 1/1:4(7)";
    // Lengths are in quarters: a dotted half and an eighth make 3 + 0.5 = 3.500, a whole note and
    // a quarter rest make 4 + 1 = 5.000.
    const std::tuple<const char*, QString, QString, QColor> cases[] = {
        {"1/1:2. 1/1:8", "3.500 : 4.000", "Incomplete bar", Qt::red},
        {septuplets, "4.000 : 4.000", "Complete bar", Qt::green},
        {"1/1:1 r", "5.000 : 4.000", "Bar too long", Qt::red},
    };
    for (const auto& [notation, lengths, state, colour] : cases) {
        load(notation);
        EXPECT_EQ(pane("Duree"), lengths);
        EXPECT_EQ(pane("DureeEtat"), state);
        EXPECT_EQ(control(window, "RzStatusPane_DureeEtat").palette().windowText().color(), colour);
    }
}

TEST_F(MainWindow, TheStatusBarNamesTheScoreAndChangesTrack)
{
    cPartition song = scoreOf("1/1:1 | 2/1");
    addTrack(song, "3/1", {.Nom = "<b>Bass"});
    song.Informations = {.Titre = "Song", .Auteur = "Author"};
    load(song);
    press("Right");
    click(window, "BT_Piste2");

    // The first bar holds a single beat, so Right moves on to bar 2 of 2, and choosing the second
    // track keeps that bar. The track name must arrive unchanged, tags included.
    EXPECT_EQ(pane("NumMesure") + "/" + pane("Titre") + "/" + pane("Piste"), "002 : 002/Song - Author/<b>Bass");
    // With two tracks there is no third button to show, and nothing follows track 2, so the button
    // for the next track is disabled.
    EXPECT_TRUE(control<QToolButton>(window, "BT_Piste2").isChecked());
    EXPECT_FALSE(control(window, "BT_Piste3").isVisible());
    EXPECT_FALSE(control(window, "BT_PisteSuiv").isEnabled());
}

TEST_F(MainWindow, ActionsFollowWhatIsUnderTheCursor)
{
    const TAction actions[] = {Beat_Delete, Accord_Texte,   EffetAccord_Vibrato, Duree_Note_Pointe,
                               Dynamic_pp,  EffetNote_HOPO, Duree_Note_XTuplet};
    // Each digit is the state of the action at the same place in the list above. In "5/2" the
    // cursor is on string 1, beside the note, so the vibrato of the beat is enabled but the dot of
    // the note is not.
    const std::pair<const char*, std::string> cases[] = {
        {"_", "0000000"},   {"r", "1100000"},   {"5/2", "1110000"},      {"t/1", "1111000"},
        {"x/1", "1111100"}, {"5/1", "1111110"}, {"5/1:8(3)", "1111111"},
    };
    for (const auto& [notation, expected] : cases) {
        load(notation);
        std::string states;
        for (const TAction action : actions)
            states += enabled(action) ? '1' : '0';
        EXPECT_EQ(states, expected) << notation;
    }
}

TEST_F(MainWindow, AMarkShowsTheScoreAndNotTheClick)
{
    load("5/1 7/1");
    press("H");
    // The beat is a quarter already. A checkable button flips its own mark when clicked, so the
    // window has to set it again from the score.
    click(window, "Duree_Accord_Noire2");
    EXPECT_TRUE(checked(EffetNote_HOPO) && checked(Duree_Accord_Noire));

    press("S");
    EXPECT_TRUE(checked(EffetNote_PickSlide) && !checked(EffetNote_HOPO));
    press("Right");
    EXPECT_FALSE(checked(EffetNote_PickSlide));
}

TEST_F(MainWindow, EachEffectButtonIsDownWhileTheNoteOrBeatHasItsEffect)
{
    load("5/1 7/1");
    const std::pair<const char*, const char*> keys[] = {
        {"H", "Effets_HOPO2"},    {"S", "Effets_PickSlide2"}, {"I", "Effets_LetRing2"},
        {"V", "Effets_Vibrato2"}, {"F", "Effets_FadeIn2"},
    };
    for (const auto& [key, button] : keys) {
        // The second press takes the effect off again, so each key starts from a plain beat.
        press(key);
        EXPECT_TRUE(control<QToolButton>(window, button).isChecked()) << button;
        press(key);
        EXPECT_FALSE(control<QToolButton>(window, button).isChecked()) << button;
    }

    // A beat is tapped, slapped or popped, one at a time.
    click(window, "Effets_Tapping2");
    click(window, "Effets_Slap2");
    EXPECT_FALSE(control<QToolButton>(window, "Effets_Tapping2").isChecked());
    EXPECT_TRUE(control<QToolButton>(window, "Effets_Slap2").isChecked());
    run(Mesure_RenvDeb);
    EXPECT_TRUE(control<QToolButton>(window, "Bar_RepeatOpen2").isChecked());
}

TEST_F(MainWindow, EditingIsOffWhileTheScorePlays)
{
    load("5/1 7/1");
    // Space starts playback, and the editing keys after it must be lost. Esc ends it, and an
    // unmodified score proves that none of them got through.
    press("Space Num++ H R C");
    EXPECT_FALSE(control<QMenu>(window, "Mn_Effets").menuAction()->isEnabled());
    press("Esc");
    EXPECT_FALSE(score.Modifiee());

    // Home goes back to the first beat wherever playback left the cursor; the duration key that
    // was ignored before now works.
    press("Home Num++");
    EXPECT_EQ(notationOf(score), "5/1:8 7/1");
}

TEST_F(MainWindow, UndoAndRedoStayDisabledAndTheirKeysChangeNothing)
{
    load("5/1 7/1");
    press("Num++ Ctrl+Z Ctrl+Shift+Z");
    EXPECT_EQ(notationOf(score), "5/1:8 7/1");
    EXPECT_FALSE(enabled(Edition_Annuler) || enabled(Edition_Retablir));
}

TEST_F(MainWindow, TheTupletButtonRepeatsTheLastTupletChosen)
{
    load("5/1 7/1");
    // Applies a quintuplet to the first beat and makes 5 the button's value, so a click on the
    // second beat gives (5) too. Another click on the same beat takes it off.
    choose("Duree_Accord_Triolet_5_2");
    press("Right");
    click(window, "Duree_Accord_XTuplet2");
    EXPECT_EQ(notationOf(score), "5/1:4(5) 7/1:4(5)");

    click(window, "Duree_Accord_XTuplet2");
    EXPECT_EQ(notationOf(score), "5/1:4(5) 7/1");
}

TEST_F(MainWindow, DynamicsGoToTheNoteTheBeatOrTheNextNotes)
{
    load("5/1+7/2");
    run(Dynamic_pp);
    EXPECT_EQ(score.AccordEnCours().Notes[2].Dynamique, TDynamique::f);
    // Until here a dynamic reached only the note under the cursor, on string 1, and string 2 kept
    // its f. This widens the target to the beat, so it must run before the mp.
    run(Dynamic_Accord);
    run(Dynamic_mp);
    EXPECT_EQ(score.AccordEnCours().Notes[2].Dynamique, TDynamique::mp);

    // Makes the current mp the dynamic of notes still to be written, which the 3 typed on the next
    // beat confirms.
    run(Dynamic_SetDefault);
    press("Right");
    choose("ValNote_01");
    press("3");
    EXPECT_EQ(notationOf(score), "5/1+7/2 3/1");
    EXPECT_EQ(score.NoteEnCours().Dynamique, TDynamique::mp);
}

TEST_F(MainWindow, TheMarkerMenusListTheMarkers)
{
    load("1/1:1 | 2/1:1 | 3/1:1");
    score.AjouterMarker(2, {"Verse & more"});
    score.AjouterMarker(3, {"Solo"});
    auto& menu = control<QMenu>(window, "PopupMenu_Marker");
    // The ampersand of the name is doubled, because a menu would otherwise swallow it as an
    // accelerator mark.
    EXPECT_EQ(captionsOf(menu), "Go to Verse && more|Go to Solo");

    menu.actions().last()->trigger();
    EXPECT_EQ(score.Curseur().NumMesure, 3);
    press("Shift+Left");
    EXPECT_EQ(score.Curseur().NumMesure, 2);

    load("1/1");
    EXPECT_EQ(captionsOf(menu), "(no marker defined)");
}

TEST_F(MainWindow, TheTempoBoxAppliesItsValueAndGivesTheKeyboardBack)
{
    auto& box = control<QLineEdit>(window, "Tempo_ValeurTempo");
    // The cases build on each other, as the tempo is not reset between them. 400 is held at 300,
    // where Up and PgUp change nothing and Down gives 299. From 75, two PgUp and one PgDown make
    // 75 + 10 + 10 - 10 = 85. Esc applies the value just as Return does.
    const std::pair<const char*, int> cases[] = {
        {"9 0 Return", 90}, {"4 0 0 Esc", 300},     {"Up PgUp Down Enter", 299},
        {"- - Return", 8},  {"A 7 . 5 Return", 75}, {"PgUp PgUp PgDown Return", 85},
    };
    for (const auto& [keys, tempo] : cases) {
        box.setFocus();
        press(keys);
        EXPECT_EQ(score.Tempo, tempo) << keys;
        EXPECT_EQ(box.text(), QString::number(tempo));
    }
    // With the mouse itself: a press gives the keyboard to whatever takes it, up from the button pressed.
    const auto& up = control<QToolButton>(box, "BT_Up");
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, up.mapTo(&window, up.rect().center()));
    // The click has raised 85 to 86. Had the box kept the keyboard, this 5 would go into the
    // tempo; it must become a fret in the score instead.
    press("5");
    EXPECT_EQ(score.Tempo, 86);
    EXPECT_EQ(box.text(), "86");
    EXPECT_EQ(notationOf(score), "5/1");
}

TEST_F(MainWindow, ToolBarsStayAsTheyWereLeftUntilTheyArePutBack)
{
    run(Affichage_ToolBar_Marker);
    window.Panneaux().Docks().addToolBar(Qt::LeftToolBarArea, &control<QToolBar>(window, "Toolbar_Duration"));
    // The layout reaches the configuration when the window closes, so this has to happen before
    // the second window is built from it.
    ASSERT_TRUE(window.close());

    TMainForm next(config, texts, std::make_unique<FakeMidi>());
    next.show();
    auto& durations = control<QToolBar>(next, "Toolbar_Duration");
    EXPECT_EQ(next.Panneaux().Docks().toolBarArea(&durations), Qt::LeftToolBarArea);
    EXPECT_FALSE(control(next, "Toolbar_Marker").isVisible() || next.EstCochee(Affichage_ToolBar_Marker));
    EXPECT_TRUE(durations.isVisible() && next.EstCochee(Affichage_ToolBar_Duration));

    next.Executer(Affichage_ToolBar_Aucune);
    EXPECT_FALSE(durations.isVisible());
    // Brings back both the place and the visibility of the bars, including the one hidden before
    // the first window was closed.
    next.Executer(Affichage_ToolBar_PosParDefaut);
    EXPECT_EQ(next.Panneaux().Docks().toolBarArea(&durations), Qt::TopToolBarArea);
    EXPECT_TRUE(control(next, "Toolbar_Marker").isVisible() && next.EstCochee(Affichage_ToolBar_Marker));
}

TEST_F(MainWindow, TheBottomPanelFitsTheTracksAndChangesPlaceWithTheScore)
{
    cPartition band = scoreOf("1/1");
    // With the first track this makes twenty, more than the panel shows at first: it opens 294
    // high, and only a double click on the splitter handle extends it to 454.
    for (int track = 2; track <= 20; ++track)
        addTrack(band, "r");
    load(band);
    EXPECT_EQ(placeOf("RzSizePanel_H").height(), 294);

    // Puts the panel above the score, and the same command puts it back below; its height must
    // survive both moves. A smaller y lies higher in the window.
    run(Affichage_PermuterVue);
    EXPECT_EQ(placeOf("RzSizePanel_H").height(), 294);
    EXPECT_LT(placeOf("Toolbar_Duration").y(), placeOf("RzSizePanel_H").y());
    EXPECT_LT(placeOf("RzSizePanel_H").y(), placeOf("RzPanel_Partition").y());

    run(Affichage_PermuterVue);
    EXPECT_EQ(placeOf("RzSizePanel_H").height(), 294);
    EXPECT_LT(placeOf("RzPanel_Partition").y(), placeOf("Toolbar_Effets").y());
    EXPECT_LT(placeOf("Toolbar_Effets").y(), placeOf("RzSizePanel_H").y());

    QTest::mouseDClick(window.Panneaux().handle(1), Qt::LeftButton);
    EXPECT_EQ(placeOf("RzSizePanel_H").height(), 454);
}
