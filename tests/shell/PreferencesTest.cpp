/*
 * Works the preferences dialog through its own widgets, then compares the settings in config, the
 * settings read back from their saved form, and the picture on the screen. Most tests go through
 * onPage, which sets up the answer to the dialog before the action that opens it and returns to
 * the test for the checks. Dialogs opened from inside the preferences get their answers from
 * within the page's step, just before the click that needs them. The last test goes round the
 * dialog and writes the screen settings straight into config.
 */
#include "Editor.h"
#include "display/screen/uAffichage.h"
#include "platform/Files.h"
#include "score/files/uFichierPartition.h"
#include "settings/uFichierConfig.h"
#include "widgets/FW_Jauge.h"
#include "widgets/uBoiteCouleur.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>

namespace {

struct Preferences : Editor {
    /// Does `step` on a page of the dialog, then leaves by a button.
    void onPage(const char* page, const std::function<void(QDialog&)>& step, const char* button = "BT_OK")
    {
        // The answer must be in place before run opens the dialog. Page, step and button are
        // captured by copy, so the answer holds no reference to the arguments of this call.
        user.expect("TFPref", [=](QDialog& dialog) {
            control<QTabWidget>(dialog, "PageControle").setCurrentWidget(&control(dialog, page));
            step(dialog);
            click(dialog, button);
        });
        run(TAction::Options_Preferences);
    }

    // Writes config into an empty ini text and reads a new cConfig from it, without touching
    // config itself. A setting that is written but not read, or the reverse, shows up only if the
    // test gave it a value other than its default.
    cConfig afterRestart() const
    {
        auto file = platform::IniFile::fromText("");
        EcrireConfig(file, config);
        return LireConfig(file, folder);
    }
};

} // namespace

TEST_F(Preferences, TheExtremesOfEveryControlSurviveARestart)
{
    // Both ends are needed: a check box or slider that already stands at one end by default proves
    // nothing in that pass, but must move in the other. The second pass starts from the settings
    // the first one stored.
    for (const bool highest : {true, false}) {
        onPage("Printing", [highest](QDialog& dialog) {
            // findChildren goes through the whole dialog and not only the page in front, which is
            // why ParamEcran changes here as well as ParamImp.
            for (QSlider* slider : dialog.findChildren<QSlider*>())
                slider->setValue(highest ? slider->maximum() : slider->minimum());
            // The validator marks the fields to fill. setText does not consult it, so the dialog
            // itself has to bring 99999 into range: EspLignes ends as 99.
            for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                if (edit->validator())
                    edit->setText(highest ? "99999" : "0");
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                box->setChecked(highest);
        });
        const cConfig reloaded = afterRestart();
        EXPECT_EQ(reloaded.ParamEcran, config.ParamEcran);
        EXPECT_EQ(reloaded.ParamImp, config.ParamImp);
        EXPECT_EQ(reloaded.BlackBlocks, highest);
        EXPECT_EQ(config.ParamEcran.EspLignes, highest ? 99 : 0);
        EXPECT_EQ(config.ParamImp.CoefPImp, highest ? 2 : 1);
        EXPECT_EQ(config.ParamImp.Esp_Auteur_Tab_Prt, highest ? 40 : -40);
        // Paints the whole window with the extreme settings, such as a string spacing of 0, so
        // drawing has to cope with them too.
        EXPECT_FALSE(window.grab().isNull());
    }
}

TEST_F(Preferences, TheGeneralPageStoresOnOkOnlyAndDefaultKeepsTheSoundFile)
{
    const auto change = [](QDialog& dialog) {
        // The file field opens up only once Music_WAV is chosen. On the second visit this also
        // shows that the cancelled choice was not kept.
        EXPECT_FALSE(control(dialog, "Music_File").isEnabled());
        click(dialog, "Music_WAV");
        type(dialog, "Music_File", "/sounds/riff.wav");
        click(dialog, "ScrollingLine");
        // The gauge and the setting count on different scales: position 20 is stored as volume 7.
        control<TFW_Jauge>(dialog, "MetronomeVolume").SetPosition(20);
        control<QComboBox>(dialog, "FWOnlinePeriod").setCurrentIndex(1);
    };
    // Copied before any change. It serves first as the whole state that Cancel must leave, then as
    // the base for what the defaults must restore.
    cConfig expected = config;
    onPage("General", change, "BT_Annuler");
    EXPECT_EQ(config, expected);

    onPage("General", change);
    EXPECT_EQ(config.StartingMusic, TSonDemarrage::Fichier);
    EXPECT_EQ(config.TypeScrolling, TDefilement::ParPortee);
    EXPECT_EQ(config.MetronomeVolume, 7);
    EXPECT_EQ(config.FWOnlinePeriod, TPeriodeRappel::Quinzaine);

    // The defaults are stored by the OK that onPage clicks afterwards. The scrolling type and the
    // metronome volume are not adjusted in expected, so both must be back at their starting
    // values; only the path of the sound file stays as typed.
    onPage("General", [](QDialog& dialog) { click(dialog, "GeneralDefault"); });
    expected.StartingFile = "/sounds/riff.wav";
    expected.StartingMusic = TSonDemarrage::Integre;
    expected.FWOnlinePeriod = TPeriodeRappel::Trimestre;
    EXPECT_EQ(config, expected);
}

TEST_F(Preferences, LookShowsAtOnceAndOutlivesCancel)
{
    const QImage before = window.Affichage().grab().toImage();
    onPage(
        "Display",
        [](QDialog& dialog) {
            // An emptied field does not become 0: the margin ends as 25. Of "1x45" the spacing
            // keeps 14, without the letter and the last digit.
            type(dialog, "MargeGaucheLignes", "");
            type(dialog, "EspLignes", "1x45");
            // The order matters. What was typed before Look is applied and outlives Cancel, while
            // the click on AffNum comes after it and must be lost.
            click(dialog, "BT_Look");
            click(dialog, "AffNum");
        },
        "BT_Annuler");

    // Fields not named here have their defaults, so this also proves that AffNum did not change.
    EXPECT_EQ(config.ParamEcran, (TParamEcran{.EspLignes = 14, .MargeGaucheLignes = 25}));
    EXPECT_NE(window.Affichage().grab().toImage(), before);
}

TEST_F(Preferences, FontsAndColoursComeFromTheirDialogs)
{
    onPage("Display", [this](QDialog& dialog) {
        // The font dialog opens during the click below, while the preferences are still open, so
        // its answer is set up here and not before onPage.
        user.expect("FontNum", [](QDialog& fonts) {
            QFont font = static_cast<QFontDialog&>(fonts).currentFont();
            font.setPointSize(14);
            static_cast<QFontDialog&>(fonts).setCurrentFont(font);
            // QFontDialog has no choice of colour; the colour comes from a cBoiteCouleur placed
            // inside it.
            control<cBoiteCouleur>(fonts, {}).DefinirCouleur(CouleurBleue);
            fonts.accept();
        });
        click(dialog, "ModifierFontNum");
        EXPECT_EQ(control<QLabel>(dialog, "LibExFontNum").text(), "Small Fonts (0123456789)");

        user.expect("ColBackG", [](QDialog& colours) {
            static_cast<QColorDialog&>(colours).setCurrentColor(Qt::yellow);
            colours.accept();
        });
        click(dialog, "ModifierColBackG");
        // A rejected font dialog must leave FontNotes alone; the comparison after OK expects its
        // default.
        user.expect("FontNotes", [](QDialog& fonts) { fonts.reject(); });
        click(dialog, "ModifierFontNotes");
    });

    EXPECT_EQ(config.ParamEcran,
              (TParamEcran{.FontNum = {"Small Fonts", 14, false, false, CouleurBleue}, .ColBackG = CouleurJaune}));
    EXPECT_EQ(afterRestart().ParamEcran, config.ParamEcran);

    onPage("Printing", [this](QDialog& dialog) {
        user.expect("FontTitle_Prt", [](QDialog& fonts) {
            control<cBoiteCouleur>(fonts, {}).DefinirCouleur(CouleurRouge);
            fonts.accept();
        });
        click(dialog, "ModifierFontTitle_Prt");
    });
    EXPECT_EQ(config.ParamImp, TZoneImpression{}) << "a print font is black, whatever colour was chosen";
}

TEST_F(Preferences, APresetIsSavedAtOnceAndLeavesBlackBlocksAlone)
{
    onPage(
        "Printing",
        [](QDialog& dialog) {
            EXPECT_FALSE(control(dialog, "Largeur_Prt").isEnabled());
            click(dialog, "SelectedArea_Prt");
            // An empty width is saved as 100, while the height keeps the 80 typed.
            type(dialog, "Largeur_Prt", "");
            type(dialog, "Hauteur_Prt", "80");
            click(dialog, "SavePrintUser2");
        },
        "BT_Annuler");
    // The preset goes into slot 2 in spite of Cancel, but the current print settings stay at their
    // defaults, since the typed values were only on the page.
    const TZoneImpression saved{.FullPage = false, .Largeur_Prt = 100, .Hauteur_Prt = 80};
    EXPECT_EQ(config.ParamImp_US[2], saved);
    EXPECT_EQ(afterRestart().ParamImp_US[2], saved);
    EXPECT_EQ(config.ParamImp, TZoneImpression{});

    onPage("Printing", [](QDialog& dialog) {
        // Ticked before the preset is loaded, so that a preset that also set the black blocks
        // would undo the tick.
        click(dialog, "BlackBlocks");
        click(dialog, "PrintUser2");
        EXPECT_TRUE(control(dialog, "Largeur_Prt").isEnabled());
    });
    EXPECT_EQ(config.ParamImp, saved);
    EXPECT_TRUE(config.BlackBlocks);
}

TEST_F(Preferences, ThePreviewAndThePreferencesLeadBackToEachOther)
{
    onPage("Printing", [this](QDialog& dialog) {
        // The preview opens on top of the preferences, and its setup button leads back to the same
        // dialog, which onPage then closes with OK.
        user.expect("TFApercuAvImp", "BT_Setup");
        click(dialog, "BT_Look_Prt");
    });

    // The other way round: the preview comes first and opens the preferences from its setup
    // button. Both answers are set up before run, since one action leads through both dialogs.
    user.expect("TFApercuAvImp", [](QDialog& preview) {
        click(preview, "BT_Setup");
        click(preview, "BT_OK");
    });
    user.expect("TFPref", [](QDialog& dialog) {
        type(dialog, "MargeHautePart_Prt", "40");
        // No OK follows: this button alone has to store the margin of 40 and return to the
        // preview.
        click(dialog, "BT_Look_Prt");
    });
    run(TAction::Fichier_Imp_Apercu);
    EXPECT_EQ(config.ParamImp.MargeHautePart, 40);
}

TEST_F(Preferences, EveryDisplaySettingChangesTheScreen)
{
    // The demo is altered so that the settings have something to act on: a short bar for
    // ColBadBar, a bare chord name, and a repeat for FontRenv.
    cPartition demo = LirePartition(platform::readFile(folder / "Demo.fw3").value()).value();
    demo.AllerMesure(3);
    demo.SupprimerAccord(); // a bar of the wrong length
    demo.AllerMesure(1);
    demo.Accord({1, 2, 1}).Diagramme = cDiagramme{{.Nom = "Am7"}}; // a name without a diagram
    demo.Mesures[2].RenvoiFin = 3;
    load(demo);
    run(TAction::Lecture_JouerDebut); // the selection colour follows the playback
    using P = TParamEcran;
    // Each entry changes one field. A new entry needs a value that differs from the default and a
    // score that shows the effect, or its picture equals the plain one and the test fails.
    const std::pair<const char*, std::function<void(P&)>> changes[] = {
        {"rhythm proportion", [](P& p) { p.CoefPImp = 2; }},
        {"note spacing", [](P& p) { p.CoefEspAff = 8; }},
        {"notes font", [](P& p) { p.FontNotes.Size = 11; }},
        {"chord name font", [](P& p) { p.FontAcc.Color = CouleurBleue; }},
        {"text font", [](P& p) { p.FontTxt.Size = 11; }},
        {"time signature font", [](P& p) { p.FontSign.Italic = true; }},
        {"bar number font", [](P& p) { p.FontNum.Color = CouleurBleue; }},
        {"repeat font", [](P& p) { p.FontRenv.Size = 12; }},
        {"space between staves", [](P& p) { p.EspPortees = 130; }},
        {"space between strings", [](P& p) { p.EspLignes = 14; }},
        {"left margin", [](P& p) { p.MargeGaucheLignes = 40; }},
        {"right margin", [](P& p) { p.MargeDroiteLignes = 60; }},
        {"diagram position", [](P& p) { p.EspDiagAc = 30; }},
        {"chord name position", [](P& p) { p.EspNomAc = 30; }},
        {"text position", [](P& p) { p.EspTexte = 45; }},
        {"chord diagrams", [](P& p) { p.AffDiag = false; }},
        {"chord names", [](P& p) { p.AffChordsName = false; }},
        {"texts", [](P& p) { p.AffTxt = false; }},
        {"effects", [](P& p) { p.AffEff = false; }},
        {"rhythm", [](P& p) { p.AffRyt = false; }},
        {"bar numbers", [](P& p) { p.AffNum = false; }},
        {"diagram colour", [](P& p) { p.ColDiag = CouleurBleue; }},
        {"string colour", [](P& p) { p.ColLines = CouleurBleue; }},
        {"rhythm colour", [](P& p) { p.ColRythm = CouleurBleue; }},
        {"effect colour", [](P& p) { p.ColEff = CouleurBleue; }},
        {"background", [](P& p) { p.ColBackG = CouleurJaune; }},
        {"bars of the wrong length", [](P& p) { p.ColBadBar = CouleurBleue; }},
        {"selection", [](P& p) { p.ColSelect = CouleurBleue; }},
        {"diagram size", [](P& p) { p.TypeDiag = TTailleDiagramme::Grand; }},
        {"beam thickness", [](P& p) { p.EpCroches = 4; }},
    };
    const auto screenWith = [this](const P& settings) {
        config.ParamEcran = settings;
        window.Affichage().AppliquerParametres();
        return window.Affichage().grab().toImage();
    };
    const QImage plain = screenWith({});
    for (const auto& [name, change] : changes) {
        // Starts from the defaults every time, so changes do not add up and a failure points at
        // the one setting named.
        P changed;
        change(changed);
        EXPECT_NE(screenWith(changed), plain) << name;
    }
}
