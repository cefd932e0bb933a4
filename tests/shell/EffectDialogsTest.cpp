/*
 * Runs the effect, mix change, text and score information dialogs from their menu actions and
 * compares what reaches the score or the settings. Each test registers a handler that fills in the
 * dialog, then runs the action, which lets the handler work. Running the action of an effect
 * already on the beat can remove it without a dialog, so several tests run an action once more
 * with no handler registered. What is heard is measured by advancing the fake sound and counting
 * the notes taken from it.
 */
#include "shell/Editor.h"
#include "widgets/FW_Jauge.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

using enum TAction;

namespace {

struct EffectDialogs : Editor {
    const cEffets_Note& onNote() const { return score.NoteEnCours().Effets.OuVide(); }
    const cEffets_Accord& onBeat() const { return score.AccordEnCours().Effets.OuVide(); }

    /// How many notes were struck since the last time.
    std::ptrdiff_t notesHeard()
    {
        // Advances far enough for the short scores used here to finish. takeNotes writes each note
        // as pitch@time, so counting the @ signs counts the notes.
        sound.advance(3000);
        return std::ranges::count(sound.takeNotes(), '@');
    }
};

// The returned handler runs later, when a list passed as a temporary is gone, so it keeps its own
// copy.
std::function<void(QDialog&)> clicking(const QStringList& buttons)
{
    return [=](QDialog& dialog) {
        for (const QString& button : buttons)
            click(dialog, button);
    };
}

} // namespace

TEST_F(EffectDialogs, AnEffectThatWasNotPutOnExcludesNothing)
{
    // The beat already carries a pick slide, a vibrato and an upward strum, which the effects
    // below could displace.
    load("5/1");
    run(EffetNote_PickSlide);
    run(EffetAccord_Vibrato);
    score.EffetBrush(TEffet::BrushUp, 2);
    const cAccord before = score.AccordEnCours();

    // Three dialogs are cancelled. The bend is accepted, but only after its curve was cleared,
    // which must amount to no bend at all.
    const std::tuple<TAction, const char*, QStringList> cases[] = {
        {EffetAccord_CoupVB, "TFEffetCoupVB", {"BT_Annuler"}},
        {EffetAccord_BrushDown, "TFEffetBrush", {"CDuration6", "BT_Annuler"}},
        {EffetNote_BendType, "TFEffetBend", {"BT_Play", "BT_clear", "BT_OK"}},
        {EffetNote_Appogiature, "TFEffetGraceNote", {"CDuration3", "BT_Annuler"}},
    };
    for (const auto& [action, name, buttons] : cases) {
        user.expect(name, clicking(buttons));
        run(action);
        EXPECT_TRUE(score.AccordEnCours() == before && !checked(action)) << name;
    }
    // CDuration6 was clicked in a dialog that was then cancelled, so that choice must not be
    // remembered.
    EXPECT_EQ(config.DernierBrush, 3);
    EXPECT_EQ(score.Tempo, 120);
}

TEST_F(EffectDialogs, ABendKnowsItsTiesAndWarnsOnALimitedPort)
{
    config.LimitBend[1] = true;
    // A quarter note tied to an eighth lasts 1 + 0.5 beats, the 1.500 shown by the dialog. The
    // cursor must be on string 3, where the note is.
    load("7/3 t/3:8");
    score.AllerCorde(3);
    user.expect("TFEffetBend", [this](QDialog& dialog) {
        EXPECT_EQ(control<QLabel>(dialog, "LibNoteDuration").text(), "Note duration = 1.500");
        click(dialog, "BT_Play");
        // The tied part prolongs the note and is not struck again, so one note is heard, not two.
        EXPECT_EQ(notesHeard(), 1);
        control<QListWidget>(dialog, "ValueList").setCurrentRow(6);
        click(dialog, "BT_Play");
        EXPECT_EQ(notesHeard(), 1);
        click(dialog, "BT_OK");
    });
    // The warning only informs: the bend of 150, beyond one tone, is stored all the same.
    user.expectMessage("limited to bends of one tone");
    run(EffetNote_BendType);

    EXPECT_EQ(onNote().Bend, cEffet_Bend::Simple(150));
}

TEST_F(EffectDialogs, AGraceNoteIsSetKeptOnCancelMadeDeadAndCleared)
{
    load("5/1");
    user.expect("TFEffetGraceNote", [](QDialog& dialog) {
        EXPECT_EQ(textOf(dialog, "NbFrets"), "5");
        // Fret 25 and an empty field are both turned down, which makes the two refusals expected
        // below.
        typeRefused(dialog, "NbFrets", {"25", ""});
        // Chooses a dead note first. Typing a fret afterwards must take that back, since the
        // result holds a fret number.
        click(dialog, "Radio1");
        type(dialog, "NbFrets", "23");
        // Three steps up from 23 would give 26, but the field stops at 24.
        spin(dialog, "NbFrets", 3);
        clicking({"CTransition3", "BT_DynaNote_8", "BT_OK"})(dialog);
    });
    user.expectRefusals(2);
    run(EffetNote_Appogiature);
    cEffet_Appogiature grace{24, TDynamique::fff, TTransition::Hammer, 2};
    EXPECT_EQ(onNote().Appogiature, grace);

    // Opens the dialog again, clicks the buttons and returns the grace note the score then holds,
    // or nothing if it was removed.
    const auto afterClicking = [this](const QStringList& buttons) {
        user.expect("TFEffetGraceNote", clicking(buttons));
        run(EffetNote_Appogiature);
        return onNote().Appogiature;
    };
    EXPECT_EQ(afterClicking({"CDuration1", "BT_Annuler"}), grace);
    // Only the fret changes: the dynamic, transition and duration set earlier must survive.
    grace.Frette = FretteMorte;
    EXPECT_EQ(afterClicking({"Radio1", "BT_OK"}), grace);
    EXPECT_EQ(afterClicking({"Radio2", "BT_Clear"}), std::nullopt);
}

TEST_F(EffectDialogs, TabTakesTheGraceNoteDialogsButtonsFromLeftToRight)
{
    load("5/1");
    user.expect("TFEffetGraceNote", [](QDialog& dialog) {
        const QStringList order = tabOrder(dialog);
        // Takes four entries starting at Ecouter, so anything coming between the buttons in the
        // tab order would show up.
        EXPECT_EQ(order.mid(order.indexOf("Ecouter"), 4).join(' ').toStdString(), "Ecouter BT_Clear BT_OK BT_Annuler");
        click(dialog, "BT_Annuler");
    });
    run(EffetNote_Appogiature);
}

TEST_F(EffectDialogs, AStrumIsHeardWhileChosenOrAfterwardsAndRemembered)
{
    load("0/1+0/2");
    user.expect("TFEffetBrush", [this](QDialog& dialog) {
        // Opening the dialog already strums the two notes of the beat, and each choice strums them
        // again.
        EXPECT_EQ(notesHeard(), 2);
        click(dialog, "CDuration5");
        EXPECT_EQ(notesHeard(), 2);
        click(dialog, "BT_OK");
    });
    run(EffetAccord_BrushUp);
    // The strum was heard in the dialog, so accepting it stays silent.
    EXPECT_EQ(notesHeard(), 0);
    EXPECT_EQ(onBeat().BrushUp, 5);

    user.expect("TFEffetBrush", [this](QDialog& dialog) {
        // Discards the strum played on opening, so that the next count covers only what follows.
        notesHeard();
        clicking({"Ecouter", "CDuration5"})(dialog);
        EXPECT_EQ(notesHeard(), 0);
        click(dialog, "BT_OK");
    });
    run(EffetAccord_BrushDown);
    // With listening switched off in the dialog, the strum is heard after it is accepted.
    EXPECT_EQ(notesHeard(), 2);
    // The downward strum replaces the upward one: a beat does not keep both.
    EXPECT_EQ(onBeat(), cEffets_Accord{.BrushDown = 5});
    EXPECT_EQ(std::pair(config.DernierBrush, config.EcouterBrush), std::pair(5, false));

    run(EffetAccord_BrushDown);
    EXPECT_FALSE(score.AccordEnCours().Effets);
}

TEST_F(EffectDialogs, ADipTakesUpToSixTonesWithEitherSeparator)
{
    load("5/1");
    user.expect("TFEffetCoupVB", [](QDialog& dialog) {
        EXPECT_EQ(textOf(dialog, "Ed_CVB"), "1");
        // Each step is a quarter of a tone, so two steps down lead from 1 to 0.5.
        spin(dialog, "CVB", -2);
        EXPECT_EQ(textOf(dialog, "Ed_CVB"), "0.5");
        auto& held = control<QAbstractButton>(dialog, "BT_Up");
        auto& timer = control<QTimer>(control(dialog, "CVB"), {});
        emit held.pressed();
        // Fires the repeat timer by hand instead of waiting. The press and one repeat bring 0.5
        // back to 1, and the timer then runs at 130 ms.
        QMetaObject::invokeMethod(&timer, "timeout");
        EXPECT_EQ(std::pair(textOf(dialog, "Ed_CVB"), timer.interval()), std::pair(QString("1"), 130));
        emit held.released();
        type(dialog, "Ed_CVB", "5.8");
        spin(dialog, "CVB", 2);
        EXPECT_EQ(textOf(dialog, "Ed_CVB"), "6.3");
        typeRefused(dialog, "Ed_CVB", {"0", "6.5", "", "1.,"});
        // The comma is accepted, the sign is dropped and 2.55 is stored as 250, a whole number of
        // quarter tones.
        type(dialog, "Ed_CVB", "-2,55");
        click(dialog, "BT_OK");
    });
    user.expectRefusals(4);
    run(EffetAccord_CoupVB);
    EXPECT_EQ(onBeat().CoupVB, 250);

    run(EffetAccord_CoupVB);
    EXPECT_FALSE(score.AccordEnCours().Effets);

    // Where the decimal separator is a comma, the steps show one too.
    QLocale::setDefault(QLocale::German);
    user.expect("TFEffetCoupVB", [](QDialog& dialog) {
        spin(dialog, "CVB", 1);
        EXPECT_EQ(textOf(dialog, "Ed_CVB"), "1,5");
        type(dialog, "Ed_CVB", "2.5");
        EXPECT_EQ(textOf(dialog, "Ed_CVB"), "2,5");
        click(dialog, "BT_OK");
    });
    run(EffetAccord_CoupVB);
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(onBeat().CoupVB, 250);
}

TEST_F(EffectDialogs, AMixChangeHoldsWhatIsTickedAndGoesWhenNothingIs)
{
    load("5/1");
    user.expect("TFChgtParam", [](QDialog& dialog) {
        // An instrument alone has no transition, so that label stays hidden until a setting that
        // has one is ticked.
        click(dialog, "CB_Instrument");
        EXPECT_FALSE(control(dialog, "Lab_Transition").isVisible() || control(dialog, "J_Phaser").isVisible());
        clicking({"CB_Volume", "CB_Phaser", "CB_Tempo"})(dialog);
        EXPECT_TRUE(control(dialog, "Lab_Transition").isVisible() && control(dialog, "J_Phaser").isVisible());
        control<TFW_Jauge>(dialog, "J_Phaser").SetPosition(20);
        pick(dialog, "L_Phaser", 4);
        pick(dialog, "L_Tempo", 8);
        // Unticks the tempo again. Typing 90 must tick it once more, and the transition of 8
        // picked before is kept.
        click(dialog, "CB_Tempo");
        typeRefused(dialog, "J_Tempo", {"0"});
        type(dialog, "J_Tempo", "90");
        click(dialog, "BT_OK");
    });
    user.expectRefusals(1);
    run(Edition_Inserer_MixTableChange);
    cTableMixEvent expected;
    // The instrument and the volume were ticked but not altered, so they hold the values the
    // dialog proposed.
    expected.Instrument = 24;
    expected.Volume = 13;
    expected.Phaser = 7;
    expected.Transition(TReglageMix::Phaser) = 4;
    expected.Tempo = 90;
    expected.TransitionTempo() = 8;
    EXPECT_EQ(score.AccordEnCours().TableMix.OuVide(), expected);

    // The two handlers are used in turn: the first accepts the change as it stands, the second
    // clears it and so removes it from the beat.
    user.expect("TFChgtParam", "BT_OK").expect("TFChgtParam", clicking({"BT_Clear", "BT_OK"}));
    run(Edition_Inserer_MixTableChange);
    EXPECT_EQ(score.AccordEnCours().TableMix.OuVide(), expected);
    run(Edition_Inserer_MixTableChange);
    EXPECT_FALSE(score.AccordEnCours().TableMix);
}

TEST_F(EffectDialogs, ABeatTextHasFiftyCharactersAtMostAndGoesWhenEmptied)
{
    load("5/1");
    // Sixty characters are cut to fifty. An empty text removes the one stored by the first round.
    for (const int typed : {60, 0}) {
        user.expect("TFText", [typed](QDialog& dialog) {
            type(dialog, "Ed_Text", QString(typed, 'a'));
            click(dialog, "BT_OK");
        });
        run(Accord_Texte);
        EXPECT_EQ(score.AccordEnCours().Texte.OuVide().Texte, std::string(typed > 0 ? 50 : 0, 'a'));
        EXPECT_EQ(checked(Accord_Texte), typed > 0);
    }
}

TEST_F(EffectDialogs, TheTwoInformationPagesGoToTheScoreAndToTheDefaults)
{
    const QString word(200, 'w');
    user.expect("TFPartitionProprietes", [&](QDialog& dialog) {
        type(dialog, "Title", QString(300, 't'));
        control<QLineEdit>(dialog, "Artist").setText("Zoé");
        // Two words of 200 letters do not fit on one line, so the notice is split between them,
        // while the blank line after Intro is kept.
        control<QPlainTextEdit>(dialog, "Notice").insertPlainText("Intro\n\n" + word + ' ' + word);
        click(dialog, "TripletIm2");
        // The second page edits the defaults, so "Me" must end up in the settings and not in this
        // score.
        control<QTabWidget>(dialog, "PageControl1").setCurrentIndex(1);
        type(dialog, "Tab_Def", "Me");
        clicking({"Image3", "Image4", "BT_OK"})(dialog);
    });
    run(Fichier_Proprietes);

    // The title is cut from 300 to 255 characters, and the accented letter is stored as the single
    // byte E9.
    EXPECT_EQ(score.Informations, (cInformations{.Titre = std::string(255, 't'),
                                                 .Artiste = "Zo\xE9",
                                                 .Notice = {"Intro", "", word.toStdString(), word.toStdString()},
                                                 .TripletFeel = true}));
    EXPECT_EQ(config.Informations, cInformations{.Tab = "Me"});
    EXPECT_TRUE(score.ChangementsNonEnregistres());
}

TEST_F(EffectDialogs, CancelledInformationChangesNothingButEndsAPendingFretAndALockedBar)
{
    const cInformations before = score.Informations;
    // Both states are set by hand. Opening the dialog must end them even though its contents are
    // thrown away.
    score.DeuxiemeChiffre = true;
    score.LectureMesure = true;
    user.expect("TFPartitionProprietes", [&](QDialog& dialog) {
        type(dialog, "Title", "Another");
        click(dialog, "BT_Annuler");
    });
    run(Fichier_Proprietes);

    EXPECT_EQ(score.Informations, before);
    EXPECT_FALSE(score.ChangementsNonEnregistres());
    EXPECT_FALSE(score.DeuxiemeChiffre);
    EXPECT_FALSE(score.LectureMesure);
}

TEST_F(EffectDialogs, TheMixChangesGaugesGiveTheMouseAFewPixelsForEachPosition)
{
    load("5/1");
    user.expect("TFChgtParam", [](QDialog& dialog) {
        click(dialog, "CB_Volume");
        auto& gauge = control<TFW_Jauge>(dialog, "J_Volume");
        // How many pixels across the gauge a click sets each position at.
        std::map<int, int> pixels;
        // Clicks on every pixel column in turn and counts how many lead to each position.
        for (int x = 0; x < gauge.width(); ++x) {
            QTest::mouseClick(&gauge, Qt::LeftButton, {}, {x, gauge.height() / 2});
            ++pixels[gauge.Position()];
        }
        EXPECT_EQ(pixels.size(), TFW_Jauge::PositionMax + 1U);
        // Leaves out the first and the last position, which only have to be reachable. Those
        // between need three pixels or more each.
        for (int position = 1; position < TFW_Jauge::PositionMax; ++position)
            EXPECT_GE(pixels[position], 3) << position;
        dialog.reject();
    });
    run(Edition_Inserer_MixTableChange);
}
