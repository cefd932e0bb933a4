/*
 * Drives the editor's dialogs for bars, repeats, endings and markers as a user would, and checks
 * the score after each action. A test first announces the dialogs and messages it expects, in
 * their order, with what to do in each; `run` then triggers the action that opens them. The
 * announcements must come first, since the dialog is handled while the action is still running.
 * `typeRefused` enters bad values, and the matching number of refusals is announced next to it.
 */
#include "display/screen/uOrchestre.h"
#include "shell/Editor.h"

#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using enum TAction;

namespace {

std::function<void(QDialog&)> bars(const char* from, const char* to, const char* tracks = nullptr)
{
    // Captures by value because it runs later, once the dialog opens. Without `tracks`, the
    // dialog's own choice of tracks stands.
    return [=](QDialog& dialog) {
        type(dialog, "MesDeb", from);
        type(dialog, "MesFin", to);
        if (tracks)
            click(dialog, tracks);
        click(dialog, "BT_OK");
    };
}

struct BarDialogs : Editor {};

struct MarkerDialogs : Editor {
    MarkerDialogs()
    {
        cPartition song = scoreOf("1/1:1 | 2/1:1 | 3/1:1 | 4/1:1");
        song.AjouterMarker(2, {"Verse", CouleurBleue});
        song.AjouterMarker(4, {"Chorus"});
        load(song);
    }

    std::string markers() const
    {
        // Gives for example "2:Verse 4:Chorus ", in bar order, with a space after the last one
        // too.
        std::string text;
        for (const int bar : score.Markers())
            text += std::to_string(bar) + ':' + score.Mesures[bar].Marker.value_or(cMarker{}).Nom + ' ';
        return text;
    }

    /// Clicks a button of the marker list with a line selected (none for -1, as the list opens), then closes the list.
    void expectList(int line, const char* button)
    {
        // The list stays open after the button has done its work, including any dialog that opened
        // on top of it, so it still has to be closed.
        user.expect("TFListMarkers", [=](QDialog& dialog) {
            auto& list = control<QTreeWidget>(dialog, "ListMarkers");
            if (line >= 0)
                list.setCurrentItem(list.topLevelItem(line));
            click(dialog, button);
            click(dialog, "BT_Close");
        });
    }
};

} // namespace

TEST_F(BarDialogs, CancelChangesNothing)
{
    load("1/1 | 2/1");
    // Something must be on the clipboard, or pasting would have no dialog to cancel.
    window.PartitionPressePapiers = scoreOf("9/1");
    score.AllerMesure(2);
    // Copies the content alone, which makes the comparison below independent of the rest of the
    // editor's score.
    const TContenuPartition before = score;
    const std::pair<TAction, const char*> cases[] = {
        {Edition_Couper, "TFMesureCouper"},
        {Edition_Copier, "TFMesureCopier"},
        {Edition_Coller, "TFMesureColler"},
        {Bar_Clear, "TFMesureCopier"},
        {Mesure_Signature, "TFMesureSignature"},
        {Mesure_Repet, "TFMesureRepet"},
        {Marker_Ajouter, "TFMesureMarker"},
        {Track_Insert, "TFPisteInserer"},
        {Track_Properties, "TFPisteProprietes"},
        {Accord_Texte, "TFText"},
        {EffetNote_BendType, "TFEffetBend"},
        {Edition_Inserer_MixTableChange, "TFChgtParam"},
        {Fichier_Proprietes, "TFPartitionProprietes"},
    };
    for (const auto& [action, name] : cases) {
        user.expect(name, [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        // The action must also end up unchecked, so that a menu doesn't show a mark for something
        // that was cancelled.
        run(action);
        EXPECT_TRUE(before == score && !score.Modifiee() && !checked(action)) << name;
    }
    EXPECT_EQ(notationOf(window.PartitionPressePapiers), "9/1");
}

TEST_F(BarDialogs, ABadRangeIsRefusedAndAGoodOneCutAndPasted)
{
    load("1/1 | 2/1 | 3/1 | 4/1");
    user.expect("TFMesureCouper", [](QDialog& dialog) {
        // With 3 as the first bar, 2 comes before it, 5 is past the end of the score and an empty
        // field is no number. After a refusal the focus is on the first field, and the same dialog
        // then accepts 2 to 3.
        type(dialog, "MesDeb", "3");
        typeRefused(dialog, "MesFin", {"2", "5", ""});
        EXPECT_EQ(dialog.focusWidget(), control(dialog, "MesDeb").focusProxy());
        bars("2", "3")(dialog);
    });
    user.expectRefusals(3);
    run(Edition_Couper);
    EXPECT_EQ(notationOf(score), "1/1 | 4/1");

    user.expect("TFMesureColler", [](QDialog& dialog) {
        EXPECT_EQ(control<QLabel>(dialog, "Confirm").text(), "Paste 2 bar(s) on the current track?");
        typeRefused(dialog, "NbPasting", {"0"}, "BT_Oui");
        spin(dialog, "NbPasting", 2);
        // Inserting puts both copies before the current bar, which is bar 1 after the cut.
        click(dialog, "OpInsert");
        click(dialog, "BT_Oui");
    });
    user.expectRefusals(1);
    run(Edition_Coller);
    EXPECT_EQ(notationOf(score), "2/1 | 3/1 | 2/1 | 3/1 | 1/1 | 4/1");
}

TEST_F(BarDialogs, CopyAndClearTakeTheCurrentTrackUnlessToldOtherwise)
{
    cPartition song = scoreOf("1/1 | 2/1");
    addTrack(song, "3/1 | 4/1");
    load(song);

    // The two actions share one dialog, and the expectations are used in order: the copy takes all
    // tracks, the clearing just bar 2 of the current one. That bar stays in the score, empty.
    user.expect("TFMesureCopier", bars("1", "2", "ToutesPistes")).expect("TFMesureCopier", bars("2", "2"));
    run(Edition_Copier);
    run(Bar_Clear);

    EXPECT_EQ(notationOf(window.PartitionPressePapiers, 2), "3/1 | 4/1");
    EXPECT_EQ(notationOf(score) + " and " + notationOf(score, 2), "1/1 | _ and 3/1 | 4/1");
}

TEST_F(BarDialogs, WhatDoesNotFitIsRefusedWithAMessage)
{
    window.PartitionPressePapiers = scoreOf("9/1", {.NbCordes = 4});
    load("1/1");
    // Four strings don't go onto six, so the message comes in place of the paste dialog.
    user.expectMessage("same number of strings");
    run(Edition_Coller);

    window.PartitionPressePapiers = scoreOf("9/1");
    user.expect("TFMesureColler", [](QDialog& dialog) {
        type(dialog, "NbPasting", "1025");
        click(dialog, "BT_Oui");
    });
    user.expectMessage("more than 1024 bars");
    run(Edition_Coller);
    EXPECT_EQ(notationOf(score), "1/1");

    // One bar plus 1023 copies fills the score exactly, so inserting a single bar is already too
    // much.
    score.CollerMesures(window.PartitionPressePapiers, TModeCollage::EnFin, MaxMesures - 1);
    user.expectMessage("more than 1024 bars");
    run(Bar_Insert);
    EXPECT_EQ(score.NbMesures(), MaxMesures);
}

TEST_F(BarDialogs, GoToABarAndChangeTheSignatureFromThere)
{
    load("1/1 | 2/1 | 3/1");
    user.expect("TFMesureAllerA", [](QDialog& dialog) {
        typeRefused(dialog, "NumBar", {"abc", "0", "4"});
        type(dialog, "NumBar", "2");
        click(dialog, "BT_OK");
    });
    user.expectRefusals(3);
    window.Action(Bar_GoTo)->setVisible(true);
    run(Bar_GoTo);

    user.expect("TFMesureSignature", [](QDialog& dialog) {
        typeRefused(dialog, "SignNum", {"33", "0"});
        type(dialog, "SignNum", "6");
        typeRefused(dialog, "SignDen", {"3"});
        type(dialog, "SignDen", "8");
        // The signature applies from the current bar on: bar 1 keeps 4/4, bars 2 and 3 become 6/8.
        click(dialog, "ApplyAll");
        click(dialog, "BT_OK");
    });
    user.expectRefusals(3);
    run(Mesure_Signature);

    EXPECT_EQ(score.Mesures[1].Signature(), (TSignature{4, 4}));
    EXPECT_EQ(score.Mesures[2].Signature(), (TSignature{6, 8}));
    EXPECT_EQ(score.Mesures[3].Signature(), (TSignature{6, 8}));
}

TEST_F(BarDialogs, EndingsNumberThemselvesAndCloseTheirRepeatWithoutAsking)
{
    load("1/1 | 2/1 | 3/1");
    user.expect("TFMesureRenvoiFin", [](QDialog& dialog) {
        spin(dialog, "Ed_NbRenv", 2);
        click(dialog, "BT_OK");
    });
    run(Mesure_RenvFin);
    // Entering 2 stores 3. Running the action again removes the ending without a dialog.
    EXPECT_EQ(score.Mesures[1].RenvoiFin, 3);
    run(Mesure_RenvFin);
    EXPECT_EQ(score.Mesures[1].RenvoiFin, 0);

    // Two repeat dialogs are announced and none for an ending, so the ending of bar 2 has to come
    // without asking. It gets number 1.
    user.expect("TFMesureRepet", "BT_OK").expect("TFMesureRepet", "BT_OK");
    run(Bar_Next);
    run(Mesure_Repet);
    run(Mesure_RenvFin);
    run(Bar_Next);
    run(Mesure_Repet);
    EXPECT_EQ(score.Mesures[2], (cMesure{{}, false, 1, 1}));
    EXPECT_EQ(score.Mesures[3].Repetition, 2);
    // On a bar that closes a repeat, the action removes it and asks nothing.
    run(Mesure_Repet);
    EXPECT_EQ(score.Mesures[3].Repetition, 0);
}

TEST_F(BarDialogs, OnTheLastBarOnlyTheEndingsBeforeItCloseARepeatWithoutAsking)
{
    load("1/1 | 2/1");
    user.expect("TFMesureRepet", "BT_OK");
    run(Bar_Next);
    run(Mesure_Repet);
    // No bar follows this one, and here the ending does ask. The repeat count stays 2, whereas in
    // the test above bar 2 ended up with 1.
    user.expect("TFMesureRenvoiFin", [](QDialog& dialog) {
        spin(dialog, "Ed_NbRenv", 1);
        click(dialog, "BT_OK");
    });
    run(Mesure_RenvFin);
    EXPECT_EQ(score.Mesures[2], (cMesure{{}, false, 2, 1}));
}

TEST_F(MarkerDialogs, ABarGetsANumberedMarkerAndTheOverviewEditsAnother)
{
    user.expect("TFMesureMarker", "BT_OK");
    run(Marker_Ajouter);
    // Two markers exist already, hence the 3 in the proposed name.
    EXPECT_EQ(score.Mesures[1].Marker, (cMarker{"Marker 3", CouleurRouge}));

    user.expect("TFMesureMarker", [](QDialog& dialog) {
        // A marker opened from the overview stays on its bar. Its name is cut to 100 characters
        // and its colour is kept.
        EXPECT_FALSE(control(dialog, "MesDeb").isEnabled());
        EXPECT_EQ(textOf(dialog, "NameMarker"), "Verse");
        type(dialog, "NameMarker", QString(101, 'a'));
        click(dialog, "BT_OK");
    });
    emit window.Orchestre().MarkerDemande(2);
    EXPECT_EQ(score.Mesures[2].Marker, (cMarker{std::string(100, 'a'), CouleurBleue}));
}

TEST_F(MarkerDialogs, TheListDeletesOnlyOnYesAndMovesAndOverwritesMarkers)
{
    // Returns the handler for a marker dialog: bar 5 is refused, as the song has four, then the
    // given bar is accepted.
    const auto onBar = [](const char* bar) {
        return [bar](QDialog& dialog) {
            typeRefused(dialog, "MesDeb", {"5"});
            type(dialog, "MesDeb", bar);
            click(dialog, "BT_OK");
        };
    };
    // With no line selected, these buttons must open nothing: no second dialog is announced.
    for (const char* button : {"BT_Edit", "BT_Delete", "BT_Go2"}) {
        expectList(-1, button);
        run(Marker_Liste);
    }
    expectList(1, "BT_Delete");
    user.expectMessage("Chorus", "BT_Non");
    run(Marker_Liste);
    EXPECT_FALSE(score.Modifiee());

    expectList(0, "BT_Edit");
    user.expect("TFMesureMarker", onBar("3")).expectRefusals(1);
    run(Marker_Liste);
    EXPECT_EQ(markers(), "3:Verse 4:Chorus ");
    EXPECT_TRUE(score.ChangementsNonEnregistres());

    // The new marker, numbered 3, goes to bar 4 and replaces "Chorus" there. The steps build on
    // one another: "Verse" is at bar 3 by now and is the first line, the one deleted next.
    expectList(-1, "BT_Add");
    user.expect("TFMesureMarker", onBar("4")).expectRefusals(1);
    run(Marker_Liste);
    expectList(0, "BT_Delete");
    user.expectMessage("Verse", "BT_Oui");
    run(Marker_Liste);
    EXPECT_EQ(markers(), "4:Marker 3 ");
}

TEST_F(MarkerDialogs, GoMovesTheCursorToTheChosenMarker)
{
    expectList(1, "BT_Go2");
    run(Marker_Liste);
    EXPECT_EQ(score.Curseur().NumMesure, 4);
}

TEST_F(MarkerDialogs, TheMenusLoseTheMarkersOfCutAndClearedBars)
{
    // Removes each "&" before searching, because an accelerator may stand inside the marker's
    // name.
    const auto inMenus = [this](const QString& name) {
        return std::ranges::any_of(window.findChildren<QMenu*>(), [&](const QMenu* menu) {
            return std::ranges::any_of(menu->actions(),
                                       [&](const QAction* item) { return item->text().remove('&').contains(name); });
        });
    };
    ASSERT_TRUE(inMenus("Verse") && inMenus("Chorus"));

    // Cutting bar 2 moves "Chorus" from bar 4 to bar 3, so bar 3 is the one to clear.
    user.expect("TFMesureCouper", bars("2", "2")).expect("TFMesureCopier", bars("3", "3", "ToutesPistes"));
    run(Edition_Couper);
    EXPECT_TRUE(!inMenus("Verse") && inMenus("Chorus"));
    run(Bar_Clear);
    EXPECT_FALSE(inMenus("Chorus"));
}
