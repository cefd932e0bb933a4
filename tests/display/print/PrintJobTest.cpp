/*
 * Prints scores to PDF files in a temporary folder, reads them back with poppler's tools, and
 * compares the pages with expected words, positions and page counts, and with the pictures of the
 * preview. A fixture holds the score, the settings and the printer, which printing and preview
 * reach through one context, so a test changes those members and then calls print() or preview().
 * Answers to dialogs have to be registered before the call that opens them. The helpers near the
 * end find vibrato zigzags and bar lines among the pixels of a page.
 */
#include "display/print/DlgApercu.h"
#include "display/print/DlgImprimer.h"
#include "display/print/uVuePage.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "support/Scores.h"
#include "support/Windows.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>
#include <limits>
#include <ranges>
#include <set>

using testing::HasSubstr;
using testing::Not;

namespace {

// Works on the first track. The reference points into the score itself, so it is to be used before
// the score is assigned anew.
cEffets_Note& effectsOf(cPartition& score, int bar, int beat, int string)
{
    return score.Accord({1, bar, beat}).Notes[string].Effets.Assurer();
}

cPartition everyEffect()
{
    // Twelve bars, whose numbers the rest of the function relies on. The sixth string is tuned to
    // 38, a D instead of the usual E of 40, and a capo stands at fret 3, so that tuning and capo
    // have something to print.
    cPartition score = scoreOf("5/3:8 7/3:8 7/2:8 5/2:8 5/4:8 9/4:8 12/1:8 10/1:8 | 7/3 7/3 15/1 8/2+7/3 |"
                               "x/4+x/5:8 5/3:8 t/3 t/6 3/2+3/5+x/6 | 5/1 5/1 5/1 5/1 | 5/2 5/2 5/2 7/2 |"
                               "5/2 0/1+1/2+0/3+2/4+3/5 3/1+3/2+4/3+5/4+5/5+3/6:2 |"
                               "r:1 | r:2 r r:8 r:16 r:32 r:64 0/6:64 |"
                               "12/1:8(3) 14/1:8(3) 15/1:8(3) 3/3:8. 3/3:16 3/3:16 3/3:8. 3/3:8(3) 3/3:8 |"
                               "0/6:2. 0/5:16(5) 1/5:16(5) 2/5:16(5) 3/5:16(5) 4/5:16(5) | 2/4:4. 9/3:4. | 0/6:2.",
                               {.Nom = "Lead", .Accordage = {{64, 59, 55, 50, 45, 38}}, .Capo = 3});
    score.Informations = {
        .Titre = "Every Effect", .Auteur = "A. Guitarist", .Instructions = "Slowly", .TripletFeel = true};
    // One flag serves both directions: 5 to 7 on string 3 is a hammer-on and 7 to 5 on string 2 a
    // pull-off, which gives the page its HO and its PO.
    effectsOf(score, 1, 1, 3).Hammer = effectsOf(score, 1, 3, 2).Hammer = true;
    effectsOf(score, 1, 5, 4).Glisse = effectsOf(score, 1, 7, 1).Glisse = true;
    // Bends are in hundredths of a tone: 50, 150 and 25 print as 1/2, 1.5 and 1/4.
    effectsOf(score, 2, 1, 3).Bend = cEffet_Bend::Simple(50);
    effectsOf(score, 2, 2, 3).Bend = cEffet_Bend::AvecRelache(150);
    effectsOf(score, 2, 3, 1).Bend = cEffet_Bend::Simple(100);
    effectsOf(score, 2, 4, 3).Bend = cEffet_Bend::Simple(25);
    effectsOf(score, 3, 2, 3).Appogiature = {.Frette = 13, .Dynamique = TDynamique::mp, .Duree = 2};
    effectsOf(score, 11, 2, 3).Appogiature = {.Frette = FretteMorte, .Duree = 1};
    score.Accord({1, 11, 1}).Notes[4].Fantome = true;

    const cEffets_Accord beatEffects[] = {
        {.Vibrato = true},
        {.TremoloBar = true},
        {.HarmoniqueNaturelle = true},
        {.HarmoniqueArtificielle = true},
        {.FadeIn = true},
        {.TapSlapPop = TTapSlapPop::Tapping},
        {.TapSlapPop = TTapSlapPop::Slap},
        {.TapSlapPop = TTapSlapPop::Pop},
        {.CoupVB = 75},
        {.BrushUp = 3},
        {.BrushDown = 3},
    };
    // The eleven effects go one to a beat from bar 4 on: rank 0 is bar 4, beat 1, and rank 10 is
    // bar 4 + 10 / 4 = 6, beat 1 + 10 % 4 = 3. Bars 4, 5 and 6 have 4 + 4 + 3 beats, so a twelfth
    // effect would find no beat.
    for (int rank = 0; const cEffets_Accord& effects : beatEffects) {
        score.Accord({1, 4 + rank / 4, 1 + rank % 4}).Effets = effects;
        ++rank;
    }

    TDiagrammeAccord barre{.Nom = "Gbarre", .CaseBase = 3, .Frettes = {{3, 3, 4, 5, 5, 3}}};
    // The barre is worked out from the frets, so this comes after they are set and before the
    // diagram goes onto its beat.
    barre.CalculerBarres();
    score.DiagrammesEnTete = {{.Nom = "Ctop", .Frettes = {{0, 1, 0, 2, 3, CordeMuette}}}};
    score.Accord({1, 6, 3}).Diagramme = cDiagramme{barre};
    score.Accord({1, 6, 2}).Texte = cTexte{"Chorus"};
    score.Accord({1, 9, 1}).Diagramme = cDiagramme{{.Nom = "Am7"}};
    score.Mesures[3].RenvoiDebut = true;
    // Bars 3 to 5 are repeated, with bar 5 as the ending of the first three times and bar 6 as the
    // fourth. From bar 5 come the texts "3x" and "1 to 3".
    score.Mesures[5].RenvoiFin = score.Mesures[5].Repetition = 3;
    score.Mesures[6].Repetition = 4;
    // Two dotted quarters fill bar 11 and a dotted half fills bar 12, both the length of 6/8.
    score.Mesures[11].Signature() = score.Mesures[12].Signature() = {6, 8};
    return score;
}

/// 24 strummed bars of C Am G D with their diagrams, the verse in three repeats with a first and second ending.
cPartition strummingWithEndings()
{
    // Notation and diagram of a chord stand side by side, so a bar takes both from the same entry.
    // The chords have 5, 5, 6 and 4 strings, which a later count of printed numbers depends on.
    const std::pair<const char*, TDiagrammeAccord> chords[] = {
        {"0/1+1/2+0/3+2/4+3/5", {.Nom = "C", .Frettes = {{0, 1, 0, 2, 3, CordeMuette}}}},
        {"0/1+1/2+2/3+2/4+0/5", {.Nom = "Am", .Frettes = {{0, 1, 2, 2, 0, CordeMuette}}}},
        {"3/1+0/2+0/3+0/4+2/5+3/6", {.Nom = "G", .Frettes = {{3, 0, 0, 0, 2, 3}}}},
        {"2/1+3/2+2/3+0/4", {.Nom = "D", .Frettes = {{2, 3, 2, 0, CordeMuette, CordeMuette}}}},
    };
    std::string notation;
    for (int bar = 0; bar < 24; ++bar) {
        // bar counts from 0 here and from 1 in the loop below, hence % 4 in one and (bar - 1) % 4
        // in the other. Each bar gets five beats: a quarter, two eighths and two quarters.
        const std::string chord = chords[bar % 4].first;
        notation += (bar > 0 ? " | " : "") + chord + " " + chord + ":8 " + chord + ":8 " + chord + " " + chord;
    }
    cPartition score = scoreOf(notation);
    score.Informations.Titre = "Strumming";
    for (int bar = 1; bar <= 24; ++bar) {
        cMesurePiste& cell = score.MesurePiste(bar, 1);
        cell.Accords[1].Diagramme = cDiagramme{chords[(bar - 1) % 4].second};
        for (int beat = 1; beat <= cell.NbAccords(); ++beat)
            cell.Accords[beat].Effets = cEffets_Accord{.BrushUp = beat == 3 ? 3 : 0, .BrushDown = beat == 3 ? 0 : 3};
        cMesure& header = score.Mesures[bar];
        // In each group of eight the first bar opens a repeat, the seventh is the first ending and
        // closes it, and the eighth is the second ending: bars 1, 7, 8, then 9, 15, 16, then 17,
        // 23, 24. That makes six endings.
        switch (bar % 8) {
        case 1: header.RenvoiDebut = true; break;
        case 7: header.Repetition = header.RenvoiFin = 1; break;
        case 0: header.Repetition = 2; break;
        }
    }
    score.Accord({1, 1, 2}).Texte = cTexte{"Verse"};
    score.Accord({1, 9, 2}).Texte = cTexte{"Chorus"};
    return score;
}

/// Prints to PDF files, and reads them back with poppler.
struct Printing : testing::Test {
    // The settings folder is the temporary one, so a preview saves its size there and not among
    // the user's own settings. PDF output on A4 keeps page counts from depending on the default
    // printer.
    Printing()
    {
        config.RepertoireProg = folder.path().toStdString();
        printer.Appareil().setOutputFormat(QPrinter::PdfFormat);
        printer.Appareil().setPageSize(QPageSize(QPageSize::A4));
        score.Informations.Titre = "Song";
    }
    // Members are destroyed after this body, so the process has left the temporary folder, if it
    // was in there, before QTemporaryDir deletes it.
    ~Printing() override { std::filesystem::current_path(startingFolder); }

    static QByteArray run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        // A tool that is missing, fails or runs past Qt's default wait of 30 seconds is reported
        // by name, and the caller goes on with whatever output there is.
        EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << tool.toStdString();
        return process.readAllStandardOutput();
    }

    void expectFile() { user.expectFileDialog("SaveDialog_PDF", pdf.toStdString()); }

    /// The words of each page, with a blank on either side.
    std::vector<std::string> pagesOfFile()
    {
        // simplified() folds blanks and line ends into single blanks, so a page becomes one line
        // in which a letter between two blanks is a word of its own.
        std::vector<std::string> pages;
        for (const QByteArray& page : run("pdftotext", {"-layout", pdf, "-"}).split('\f'))
            pages.push_back(" " + page.simplified().toStdString() + " ");
        // pdftotext ends every page with a form feed, so the split leaves one empty piece after
        // the last page.
        pages.pop_back();
        return pages;
    }

    struct Word {
        QString text;
        QRectF box; ///< in points from the top left corner of the sheet
    };

    /// The words of each page with their boxes.
    std::vector<std::vector<Word>> wordsOfFile()
    {
        // Matches either the start of a page or one word with its four edges and its text. A page
        // start leaves the groups empty, which is how the loop tells the two apart.
        const QRegularExpression tag(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        std::vector<std::vector<Word>> pages;
        for (const auto& found : tag.globalMatch(QString::fromUtf8(run("pdftotext", {"-bbox", pdf, "-"})))) {
            if (found.captured(5).isEmpty() && found.captured(1).isEmpty()) {
                pages.emplace_back();
                continue;
            }
            const auto at = [&](int group) { return found.captured(group).toDouble(); };
            // Relies on a page's tag coming before its words, since back() needs a page to refer
            // to.
            pages.back().push_back({found.captured(5), QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)))});
        }
        return pages;
    }

    /// A page as printed and as the preview shows it, at 4 pixels a millimetre of the printable part of the sheet.
    std::pair<QImage, QImage> printedAndShown(int page)
    {
        constexpr double PixelsPerMm = 4;
        const QRectF printable = printer.Appareil().pageLayout().paintRect(QPageLayout::Millimeter);
        // The PDF is rendered as a whole sheet and cut down to this part, while the preview draws
        // just the part. At 101.6 dots an inch, 4 * 25.4, both have 4 pixels a millimetre and so
        // the same size and origin.
        const QRect area((printable.topLeft() * PixelsPerMm).toPoint(), (printable.size() * PixelsPerMm).toSize());
        const QString number = QString::number(page);
        return {QImage::fromData(run("pdftoppm", {"-r", "101.6", "-f", number, "-l", number, "-singlefile", pdf}))
                    .copy(area),
                ImageDePage(context, context.MettreEnPage(), page, area.size())};
    }

    /// How far below the top edge of the sheet the first ink of a page is, in millimetres, to a tenth; 80 when the
    /// first 80 have none.
    double topOfInk(int page)
    {
        constexpr int PixelsPerMm = 10;
        constexpr int Rows = 80 * PixelsPerMm;
        const QString number = QString::number(page);
        const QImage sheet =
            QImage::fromData(run("pdftoppm", {"-r", QString::number(PixelsPerMm * MmParPouce), "-gray", "-H",
                                              QString::number(Rows), "-f", number, "-l", number, "-singlefile", pdf}));
        // Rows are searched from the top, so the first dark pixel is the highest. Greys lighter
        // than 160 do not count as ink. Ink first met in row 153 gives 15.3.
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if (qGray(sheet.pixel(x, y)) <= 160)
                    return static_cast<double>(y) / PixelsPerMm;
        return static_cast<double>(Rows) / PixelsPerMm;
    }

    std::vector<std::string> print(TPlagePages range = {})
    {
        // Removed first, so that no question about replacing the file comes up and the pages read
        // back are those of this job.
        QFile::remove(pdf);
        expectFile();
        EXPECT_TRUE(ImprimerPartition(nullptr, context, range));
        return pagesOfFile();
    }

    void preview(const std::function<void(QDialog&)>& step, const TOuvrirPreferences& preferences = {})
    {
        // The step runs while the dialog is open, and the click on BT_OK closes it afterwards,
        // which lets the call below return.
        user.expect("TFApercuAvImp", [&](QDialog& dialog) {
            step(dialog);
            click(dialog, "BT_OK");
        });
        ApercuAvantImpression(nullptr, context, state, preferences);
    }

    // The order of the members matters: they are initialised from top to bottom, pdf is built from
    // folder, and context refers to the score, settings, texts and printer above it. Because it
    // refers to them, a test may assign a new score or new settings and print at once.
    const std::filesystem::path startingFolder = std::filesystem::current_path();
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("out.pdf");
    cPartition score = longScore(60); // four pages
    cConfig config;
    cTextes texts;
    cImprimante printer;
    TEtatApercu state;
    const TContexteImpression context{score, config, texts, printer};
    User user;
};

/// Wherever one page has ink, the number of pixels where the other has none within half a millimetre.
int strays(const QImage& one, const QImage& other)
{
    // The comparison goes one way, so tests make it both ways to find ink missing from either
    // page. The pictures have to be of one size; at 4 pixels a millimetre, the 2 pixels searched
    // around each point are the half millimetre.
    int count = 0;
    // Three rows and columns are left out at each edge, which keeps neighbours up to 2 pixels away
    // inside the picture.
    for (int y = 3; y < one.height() - 3; ++y)
        for (int x = 3; x < one.width() - 3; ++x) {
            // Ink counts from 128 down, but anything under 230 in the other picture answers it, so
            // a softer edge there is no stray.
            bool matched = qGray(one.pixel(x, y)) > 128;
            // near runs through a square of 5 by 5: 0 is the offset (-2, -2), 12 the pixel itself
            // and 24 the offset (2, 2).
            for (int near = 0; near < 25 && !matched; ++near)
                matched = qGray(other.pixel(x + near % 5 - 2, y + near / 5 - 2)) < 230;
            count += !matched;
        }
    return count;
}

QString pageShown(const QDialog& preview)
{
    return control<QLabel>(preview, "Lib_Page").text();
}

} // namespace

TEST_F(Printing, ARangeGivesExactlyThosePagesOfTheCompletePrint)
{
    const auto all = print();
    ASSERT_EQ(all.size(), 4U);
    EXPECT_THAT(all[0], testing::StartsWith(" Song (Guitar 1) "));
    EXPECT_THAT(all[0], testing::EndsWith(" Song (Guitar 1) - 1 "));
    EXPECT_THAT(all[3], testing::EndsWith(" Song (Guitar 1) - 4 "));

    // The end iterator is one past the last page, so this takes pages 2 and 3. The texts include
    // the footers, so a partial print has to keep the page numbers of the complete one. Below, a
    // last page of 99 is cut to the 4 there are.
    EXPECT_EQ(print({2, 3}), std::vector(all.begin() + 1, all.begin() + 3));
    EXPECT_EQ(print({4, 99}), std::vector{all[3]});
    EXPECT_EQ(config.ParamImp, TZoneImpression{});
}

TEST_F(Printing, FretNumbersStandWhereTheWorkedExampleSaysOnTheSheet)
{
    // Quarters are 6 mm apart; bar 1 starts its beats 5 mm in, and 3.5 mm more for its time signature, and bar 2
    // after 2 mm of its predecessor's right margin and 2 mm of its own left one. The staff hangs from 15 + 55 - 8 mm.
    score = scoreOf("5/1 6/1 7/1 8/1 | 9/1 0/1 2/1 3/1");
    print();
    const QPointF corner = printer.Appareil().pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    const QByteArray boxes = run("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(\d)</word>)re");
    // Each fret in the score is a different digit, so the digit names the beat. emplace keeps the
    // first box if a digit turns up again.
    std::map<QString, QPointF> centres; // in millimetres from the corner of the printable part
    for (const auto& found : word.globalMatch(QString::fromUtf8(boxes))) {
        const auto at = [&](int group) { return found.captured(group).toDouble() * MmParPoint; };
        centres.emplace(found.captured(5), QPointF((at(1) + at(3)) / 2, (at(2) + at(4)) / 2) - corner);
    }
    // Fret 5 stands at 10 of margin + 5 + 3.5 = 18.5. Fret 9 follows fret 8 by the 6 of a quarter,
    // the two margins of 2 and the 5 before a first beat: 36.5 + 15 = 51.5.
    const std::pair<const char*, double> frets[] = {{"5", 18.5}, {"6", 24.5}, {"7", 30.5}, {"8", 36.5},
                                                    {"9", 51.5}, {"0", 57.5}, {"2", 63.5}, {"3", 69.5}};
    for (const auto& [fret, x] : frets) {
        ASSERT_TRUE(centres.contains(fret)) << fret;
        EXPECT_NEAR(centres[fret].x(), x, 0.15) << fret;
        EXPECT_NEAR(centres[fret].y(), 62, 0.5) << fret;
    }
}

TEST_F(Printing, AJobThatCannotRunIsReported)
{
    user.expectMessage("last page is page 4");
    // The score has four pages, so a range from 5 on holds nothing to print. No save dialog is
    // announced, so the job has to give up before asking for a file.
    EXPECT_FALSE(ImprimerPartition(nullptr, context, {5, 6}));

    // A name too long for any file system, given in the set-up.
    user.expect("PrinterSetupDialog1", [this](QDialog& dialog) {
        printer.Appareil().setOutputFileName(folder.filePath(QString(300, 'a')));
        // The qualified call runs QDialog's own done(), past any override in the set-up dialog, so
        // the name is accepted unchecked and the failure comes up in the job itself.
        dialog.QDialog::done(QDialog::Accepted);
    });
    ASSERT_TRUE(printer.Configurer(nullptr, texts));
    user.expectMessage("could not be printed");
    EXPECT_FALSE(ImprimerPartition(nullptr, context, {}));

    // The chosen file served that one job.
    EXPECT_EQ(print({1, 1}).size(), 1U);
}

TEST_F(Printing, AFileChosenInTheSetUpIsReplacedOnlyWhenThePrintIsAllowedTo)
{
    ASSERT_TRUE(platform::writeFileSafely(platform::toPath(pdf), "earlier"));
    // The system's own dialog, which must not ask anything yet.
    const auto typeInSetUp = [](QDialog& setUp, const QString& file) {
        // This goes through the dialog's own OK button, unlike a direct call of done(), so the
        // dialog's check of the file name takes place.
        control<QLineEdit>(setUp, "filename").setText(file);
        setUp.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)
            ->button(QDialogButtonBox::Ok)
            ->click();
    };
    // The expectation comes first, as Configurer opens the dialog and returns when it has closed.
    // The old content has to outlast the set-up, because replacing it is decided when the job
    // runs.
    const auto chooseInSetUp = [&] {
        user.expect("PrinterSetupDialog1", [&](QDialog& setUp) { typeInSetUp(setUp, pdf); });
        EXPECT_TRUE(printer.Configurer(nullptr, texts));
        EXPECT_TRUE(platform::readFile(platform::toPath(pdf)) == "earlier") << "replaced in the set-up";
    };

    // It still refuses a folder.
    user.expect("PrinterSetupDialog1", [&](QDialog& setUp) {
        // The click on OK brings up the warning announced below. Once that is dismissed the set-up
        // is still open, and rejecting it makes Configurer return false.
        typeInSetUp(setUp, folder.path());
        EXPECT_TRUE(setUp.isVisible());
        setUp.reject();
    });
    user.expect("", [](QDialog& warning) {
        EXPECT_THAT(warning.findChild<QLabel*>("qt_msgbox_label")->text().toStdString(), HasSubstr("directory"));
        warning.accept();
    });
    EXPECT_FALSE(printer.Configurer(nullptr, texts));

    chooseInSetUp();
    user.expectMessage("out.pdf already exists", "BT_Non");
    EXPECT_FALSE(ImprimerPartition(nullptr, context, {}));
    EXPECT_TRUE(platform::readFile(platform::toPath(pdf)) == "earlier") << "replaced against the user's word";

    chooseInSetUp();
    user.expectMessage("out.pdf already exists", "BT_Oui");
    EXPECT_TRUE(ImprimerPartition(nullptr, context, {}));
    EXPECT_EQ(pagesOfFile().size(), 4U);

    // That choice served its job: the next one asks for a file, and whether to replace it, once.
    user.expectFileDialog("SaveDialog_PDF", pdf.toStdString()).expectMessage("out.pdf already exists", "BT_Oui");
    EXPECT_TRUE(ImprimerPartition(nullptr, context, {1, 1}));
    EXPECT_EQ(pagesOfFile().size(), 1U);
}

TEST_F(Printing, TheSetUpCompletesAndBrowsesForItsFileWithoutReadingAnyOrAskingYet)
{
    ASSERT_TRUE(platform::writeFileSafely(platform::toPath(pdf), "earlier"));
    // Only its bytes say that "notes" is a PDF document: a kind guessed from them would wait on /proc/kmsg for ever.
    ASSERT_TRUE(platform::writeFileSafely(platform::toPath(folder.filePath("notes")), "%PDF-1.4\n"));
    ASSERT_TRUE(platform::writeFileSafely(platform::toPath(folder.filePath("blank")), ""));

    user.expect("PrinterSetupDialog1", [&](QDialog& setUp) {
        const auto models = setUp.findChildren<QFileSystemModel*>();
        EXPECT_FALSE(models.isEmpty()) << "the file name is completed";
        for (const QFileSystemModel* model : models) {
            const QAbstractFileIconProvider& kinds = *model->iconProvider();
            // One file starts like a PDF and the other is empty, and neither name has an
            // extension, so a difference in kind could come only from reading the content.
            EXPECT_EQ(kinds.type(QFileInfo(folder.filePath("notes"))).toStdString(),
                      kinds.type(QFileInfo(folder.filePath("blank"))).toStdString());
        }
        // The editor's own dialog, which asks nothing about the file already there.
        user.expectFileDialog("SaveDialog_PDF", platform::toPath(folder.filePath("out")));
        control<QToolButton>(setUp, "fileBrowser").click();
        // The name was given as "out" and comes back as out.pdf, with the extension added.
        EXPECT_EQ(control<QLineEdit>(setUp, "filename").text().toStdString(), pdf.toStdString());
        setUp.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    EXPECT_TRUE(printer.Configurer(nullptr, texts));
    EXPECT_TRUE(platform::readFile(platform::toPath(pdf)) == "earlier");

    user.expectMessage("out.pdf already exists", "BT_Oui");
    EXPECT_TRUE(ImprimerPartition(nullptr, context, {1, 1}));
    EXPECT_EQ(pagesOfFile().size(), 1U);
}

TEST_F(Printing, EachSwitchTakesItsOwnTextsOffThePage)
{
    score = everyEffect();
    const std::string whole = print().at(0);
    EXPECT_THAT(whole, Not(HasSubstr(" - 1 "))) << "one page has no footer";
    for (const char* text : {"3x", "1 to 3", " L ", "(13)", "(2)"})
        EXPECT_THAT(whole, HasSubstr(text));

    using Z = TZoneImpression;
    // Each setting is paired with texts that depend on it. The blanks around a single letter keep
    // it from being found inside a word, and they work at the ends of a page too, because
    // pagesOfFile() adds a blank there.
    const std::pair<bool Z::*, std::vector<const char*>> switches[] = {
        {&Z::AffTitre_Prt, {"Every Effect", "(Lead)"}},
        {&Z::AffAuteur_Prt, {"A. Guitarist"}},
        {&Z::AffComment_Prt, {"Slowly"}},
        {&Z::AffTriplet_Prt, {"Capo 3", "=", " D "}},
        {&Z::AffListChord_Prt, {"Ctop"}},
        {&Z::AffChordsName_Prt, {"Gbarre", "Am7"}},
        {&Z::AffTxt_Prt, {"Chorus"}},
        {&Z::AffEff_Prt, {"HO", "PO", "sl.", "1/2", "1.5", "1/4", "3/4", "A.H.", "<", " T "}},
    };
    for (const auto& [setting, words] : switches) {
        // Back to the defaults each time, so that one switch alone is off.
        config.ParamImp = {};
        config.ParamImp.*setting = false;
        const std::string page = print().at(0);
        for (const char* word : words) {
            // Without this check, a text that is not printed under any setting would pass the next
            // one.
            EXPECT_THAT(whole, HasSubstr(word));
            EXPECT_THAT(page, Not(HasSubstr(word)));
        }
    }
}

TEST_F(Printing, APullOffAcrossTheBarLineIsNotCalledAHammerOn)
{
    // The flag is on the last beat of bar 1 and the lower fret on the first of bar 2, so telling
    // PO from HO takes a look past the bar line: 7 to 5 goes down.
    score = scoreOf("7/3:1 | 5/3:1");
    effectsOf(score, 1, 1, 3).Hammer = true;
    EXPECT_THAT(print().at(0), HasSubstr("PO"));
}

TEST_F(Printing, ThePreviewShowsThePrintedPage)
{
    score = everyEffect();
    // With an area smaller than the sheet and a scale of 1 + 4 / 20 = 1.2, offsets and scaling
    // have to agree as well.
    config.ParamImp = {.FullPage = false, .Largeur_Prt = 150, .Hauteur_Prt = 250, .GlobalProportions_Prt = 4};
    print();
    const auto [printed, shown] = printedAndShown(1);
    EXPECT_EQ(strays(printed, shown), 0);
    EXPECT_EQ(strays(shown, printed), 0);
    // Shows that the count can fail: a page set against its mirror image gives over a thousand
    // strays.
    EXPECT_GT(strays(shown, shown.mirrored()), 1000);
}

TEST_F(Printing, TheChordListGoesOnToTheNextPagesClearOfTheFooterAndTheStaves)
{
    score = longScore(8);
    score.Informations = {.Titre = "Song", .Auteur = "A. Guitarist", .Instructions = "Slowly"};
    // Names are combined from five kinds and twelve roots until the longest list allowed is full.
    // They all differ, so a diagram that is lost or printed twice can be told by its name.
    std::set<QString> names;
    for (const char* kind : {"", "m", "7", "m7", "maj7"})
        for (const char* root : {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"})
            if (names.size() < MaxDiagrammesEnTete) {
                score.DiagrammesEnTete.push_back({.Nom = root + std::string(kind), .Frettes = {{0, 1, 0, 2, 3, 3}}});
                names.insert(root + QString(kind));
            }

    // At the largest size four diagrams make a row and four rows a page; at the usual size the list takes four rows.
    for (const auto& [size, pagesOfList] : {std::pair{40, 3}, {0, 1}}) {
        config.ParamImp.GlobalProportions_Prt = size;
        print();
        std::map<QString, int> pageOf;
        int firstStaff = 0;
        const auto pages = wordsOfFile();
        for (int number = 1; const std::vector<Word>& words : pages) {
            // The dash before the page number marks the footer. A page without one gets 1e9, a
            // place below everything.
            const auto dash = std::ranges::find(words, "-", &Word::text);
            const double footer = dash == words.end() ? 1e9 : dash->box.top();
            double staves = footer;
            // A word of digits above the footer is taken for part of a staff, and the highest one
            // gives the top of the staves. With none, the staves count as starting at the footer.
            for (const Word& word : words)
                if (QRegularExpression("^\\d+$").match(word.text).hasMatch() && word.box.bottom() < footer)
                    staves = std::min(staves, word.box.top());
            if (firstStaff == 0 && staves < footer)
                firstStaff = number;
            std::vector<QRectF> list;
            for (const Word& word : words) {
                if (!names.contains(word.text))
                    continue;
                // emplace reports false for a name met before, on this page or an earlier one.
                // Each diagram also has to end above the staves and keep clear of the names
                // already collected from its page.
                EXPECT_TRUE(pageOf.emplace(word.text, number).second) << word.text.toStdString() << " twice";
                EXPECT_LT(word.box.bottom(), staves) << word.text.toStdString() << " on page " << number;
                for (const QRectF& other : list)
                    EXPECT_FALSE(other.intersects(word.box)) << word.text.toStdString();
                list.push_back(word.box);
            }
            ++number;
        }
        EXPECT_EQ(pageOf.size(), names.size()) << size;
        // The highest page number among the diagrams is where the list ends, and the first staff
        // has to come on that page or the next.
        EXPECT_EQ(std::ranges::max(pageOf | std::views::values), pagesOfList) << size;
        EXPECT_THAT(firstStaff, testing::AnyOf(pagesOfList, pagesOfList + 1)) << size;
    }

    config.ParamImp.GlobalProportions_Prt = 40;
    print();
    const auto [printed, shown] = printedAndShown(2);
    EXPECT_EQ(strays(printed, shown), 0);
    EXPECT_EQ(strays(shown, printed), 0);
}

TEST_F(Printing, EveryPrintSettingChangesThePage)
{
    score = everyEffect();
    score.InsererMesures(score.NbMesures() + 1, 40); // a second page, for the footer
    score.Accord({1, 2, 1}).Texte = cTexte{"Verse"}; // where no diagram is in its way
    using Z = TZoneImpression;
    // Size, position and frame of the area are tried with the area already selected, so that each
    // base differs from its changed copy in that one setting.
    const Z area{.FullPage = false, .Largeur_Prt = 150, .Hauteur_Prt = 250};
    const std::tuple<const char*, Z, std::function<void(Z&)>> changes[] = {
        {"rhythm proportion", {}, [](Z& z) { z.CoefPImp = 2; }},
        {"note spacing", {}, [](Z& z) { z.CoefEspAff_Prt = 8; }},
        {"title font", {}, [](Z& z) { z.FontTitle_Prt.Size = 24; }},
        {"author font", {}, [](Z& z) { z.FontAuteur_Prt.Italic = true; }},
        {"instructions font", {}, [](Z& z) { z.FontComment_Prt.Bold = true; }},
        {"page number font", {}, [](Z& z) { z.FontNumPage_Prt.Size = 12; }},
        {"notes font", {}, [](Z& z) { z.FontNotes_Prt.Bold = false; }},
        {"chord name font", {}, [](Z& z) { z.FontAcc_Prt.Size = 12; }},
        {"text font", {}, [](Z& z) { z.FontTxt_Prt.Size = 12; }},
        {"time signature font", {}, [](Z& z) { z.FontSign_Prt.Size = 16; }},
        {"diagram name font", {}, [](Z& z) { z.FontAccDiag_Prt.Bold = true; }},
        {"repeat font", {}, [](Z& z) { z.FontRenv_Prt.Size = 12; }},
        {"left margin", {}, [](Z& z) { z.MargeGaucheLignes = 20; }},
        {"right margin", {}, [](Z& z) { z.MargeDroiteLignes = 30; }},
        {"top margin", {}, [](Z& z) { z.MargeHautePart = 25; }},
        {"bottom margin", {}, [](Z& z) { z.MargeBassePart = 30; }},
        {"selected area", {}, [](Z& z) { z.FullPage = false; }},
        {"area width", area, [](Z& z) { z.Largeur_Prt = 120; }},
        {"area height", area, [](Z& z) { z.Hauteur_Prt = 200; }},
        {"centred area", area, [](Z& z) { z.Center_Prt = false; }},
        {"frame", area, [](Z& z) { z.TracerCadre_Prt = false; }},
        {"overall size", {}, [](Z& z) { z.GlobalProportions_Prt = 5; }},
        {"diagram size", {}, [](Z& z) { z.ChordSize_Prt = 20; }},
        {"space between staves", {}, [](Z& z) { z.EspPortees_Prt = 20; }},
        {"diagram position", {}, [](Z& z) { z.EspDiagAc_Prt = 20; }},
        {"chord name position", {}, [](Z& z) { z.EspNomAc_Prt = 20; }},
        {"text position", {}, [](Z& z) { z.EspTexte_Prt = 20; }},
        {"title to author", {}, [](Z& z) { z.Esp_Titre_Auteur_Prt = 20; }},
        {"author to tablature", {}, [](Z& z) { z.Esp_Auteur_Tab_Prt = 20; }},
        {"title", {}, [](Z& z) { z.AffTitre_Prt = false; }},
        {"author", {}, [](Z& z) { z.AffAuteur_Prt = false; }},
        {"instructions", {}, [](Z& z) { z.AffComment_Prt = false; }},
        {"feel, capo, tuning", {}, [](Z& z) { z.AffTriplet_Prt = false; }},
        {"page numbers", {}, [](Z& z) { z.AffNumP_Prt = false; }},
        {"bar numbers", {}, [](Z& z) { z.AffNum_Prt = false; }},
        {"chord diagrams", {}, [](Z& z) { z.AffDiag_Prt = false; }},
        {"chord names", {}, [](Z& z) { z.AffChordsName_Prt = false; }},
        {"chord list", {}, [](Z& z) { z.AffListChord_Prt = false; }},
        {"texts", {}, [](Z& z) { z.AffTxt_Prt = false; }},
        {"effects", {}, [](Z& z) { z.AffEff_Prt = false; }},
        {"rhythm", {}, [](Z& z) { z.AffRyt_Prt = false; }},
    };
    const auto pageWith = [this](const Z& settings) {
        config.ParamImp = settings;
        // The layout is made after the settings are in place. It needs a second page because a
        // single page has no footer, and switching page numbers off would then change nothing.
        const cPagination layout = context.MettreEnPage();
        EXPECT_GT(layout.NbPages(), 1);
        // 840 by 1188 is 4 pixels a millimetre of an A4 sheet. The size is fixed, so a difference
        // between two pictures comes from what is drawn.
        return ImageDePage(context, layout, 1, {840, 1188});
    };
    for (const auto& [name, base, change] : changes) {
        Z changed = base;
        change(changed);
        EXPECT_NE(pageWith(base), pageWith(changed)) << name;
    }
}

TEST_F(Printing, SettingsThatLeaveNoRoomStillPrintAndPreviewEveryPage)
{
    score = everyEffect();
    // The list is filled to its limit with copies of one diagram, so that it competes with the
    // staves for the little room there is.
    score.DiagrammesEnTete.assign(MaxDiagrammesEnTete, score.DiagrammesEnTete[0]);
    const TZoneImpression hostile[] = {
        {.MargeGaucheLignes = 999, .MargeDroiteLignes = 999, .MargeHautePart = 999, .MargeBassePart = 999},
        {.FullPage = false, .Largeur_Prt = 0, .Hauteur_Prt = 0},
        {.FullPage = false, .Largeur_Prt = 999, .Hauteur_Prt = 999, .Center_Prt = false},
        {.FontTitle_Prt = {.Size = 512},
         .FontNotes_Prt = {.Size = 512},
         .GlobalProportions_Prt = 40,
         .ChordSize_Prt = 40,
         .EspTexte_Prt = 40,
         .Esp_Titre_Auteur_Prt = 40},
        {.FontNotes_Prt = {.Size = 1}, .GlobalProportions_Prt = -40, .EspPortees_Prt = -40, .CoefEspAff_Prt = 0},
    };
    for (const TZoneImpression& settings : hostile) {
        config.ParamImp = settings;
        const cPagination layout = context.MettreEnPage();
        // The file must have as many pages as the layout that the preview draws from.
        EXPECT_EQ(print().size(), static_cast<std::size_t>(layout.NbPages()));
        for (const int page : {1, layout.NbPages()})
            EXPECT_FALSE(ImageDePage(context, layout, page, {300, 420}).isNull());
        // Whatever limits apply while laying out, they must not be written back into the settings.
        EXPECT_EQ(config.ParamImp, settings);
    }
}

TEST_F(Printing, WhatStandsAboveTheFirstStaffOfEveryPagePrintsBelowTheTopMargin)
{
    score = strummingWithEndings();
    const double printableTop = printer.Appareil().pageLayout().paintRect(QPageLayout::Millimeter).top();
    const std::pair<const char*, TZoneImpression> cases[] = {
        {"usual size", {}},
        {"largest size", {.GlobalProportions_Prt = 40}},
        {"largest diagrams, high, in a small margin",
         {.MargeHautePart = 5, .GlobalProportions_Prt = 40, .ChordSize_Prt = 40, .EspDiagAc_Prt = 40}},
        {"endings and texts high, in a large margin", {.MargeHautePart = 25, .EspPortees_Prt = 40, .EspTexte_Prt = 40}},
        {"chord names high", {.GlobalProportions_Prt = 20, .EspNomAc_Prt = 40, .AffDiag_Prt = false}},
    };
    for (const auto& [name, settings] : cases) {
        config.ParamImp = settings;
        // The margin is counted from the printable part, while ink and words are measured from the
        // edge of the sheet, so the unprintable strip is added.
        const double margin = printableTop + settings.MargeHautePart;
        const auto pages = static_cast<int>(print().size());
        // At least one page after the first is needed: there the staves start higher, and their
        // diagrams, endings and texts come closest to the margin.
        ASSERT_GT(pages, 1) << name;
        for (int page = 1; page <= pages; ++page)
            EXPECT_GE(topOfInk(page), margin) << name << ", page " << page;
        for (int page = 1; const std::vector<Word>& words : wordsOfFile()) {
            for (const Word& word : words)
                EXPECT_GE(word.box.top() * MmParPoint, margin - 0.2)
                    << name << ", page " << page << ": " << word.text.toStdString();
            ++page;
        }
    }

    // The preview shows the same second page.
    config.ParamImp = {.GlobalProportions_Prt = 40};
    print();
    const auto [printed, shown] = printedAndShown(2);
    EXPECT_EQ(strays(printed, shown), 0);
    EXPECT_EQ(strays(shown, printed), 0);
}

TEST_F(Printing, ARepeatCountInALargeFontPrintsBelowTheTopMarginOfEveryPage)
{
    score = longScore(60);
    // Bars 4, 8 and so on up to 60 each close a repeat played three times, whose count is then set
    // in a font of size 72.
    for (int bar = 4; bar <= 60; bar += 4)
        score.Mesures[bar].RenvoiFin = 3;
    config.ParamImp.FontRenv_Prt.Size = 72;
    const double margin =
        printer.Appareil().pageLayout().paintRect(QPageLayout::Millimeter).top() + config.ParamImp.MargeHautePart;
    const auto pages = static_cast<int>(print().size());
    ASSERT_GT(pages, 1);
    for (int page = 1; page <= pages; ++page)
        EXPECT_GE(topOfInk(page), margin) << "page " << page;
    for (int page = 1; const std::vector<Word>& words : wordsOfFile()) {
        for (const Word& word : words)
            EXPECT_GE(word.box.top() * MmParPoint, margin - 0.2) << "page " << page << ": " << word.text.toStdString();
        ++page;
    }
}

TEST_F(Printing, OnAPageTooShortForWhatStandsAboveItTheNotesStayOnThePageAndClearOfTheFooter)
{
    score = strummingWithEndings();
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        TZoneImpression settings;
    };
    // Bar numbers are off in both cases, because the count below takes every one-digit word from 0
    // to 3 for a fret or an ending.
    const Case cases[] = {
        {"half a sheet across, at the largest size",
         QPageSize::A5,
         QPageLayout::Landscape,
         {.GlobalProportions_Prt = 40, .ChordSize_Prt = 40, .EspDiagAc_Prt = 40, .AffNum_Prt = false}},
        {"a sheet with wide margins, at the largest size",
         QPageSize::A4,
         QPageLayout::Portrait,
         {.MargeHautePart = 100,
          .MargeBassePart = 100,
          .GlobalProportions_Prt = 40,
          .ChordSize_Prt = 40,
          .EspDiagAc_Prt = 40,
          .AffNum_Prt = false}},
    };
    for (const auto& [name, paper, orientation, settings] : cases) {
        printer.Appareil().setPageSize(QPageSize(paper));
        printer.Appareil().setPageOrientation(orientation);
        config.ParamImp = settings;
        ASSERT_GT(print().size(), 1U) << name;
        int numbers = 0;
        for (const std::vector<Word>& words : wordsOfFile()) {
            // The title stands in the header of the first page and in the footers, so its lowest
            // place on a page is the footer.
            double footer = 0;
            for (const Word& word : words)
                if (word.text == "Strumming")
                    footer = std::max(footer, word.box.top());
            // A number that slid off the page or into the footer is missing from the total, which
            // has to be 6 * 5 * 20 + 6 = 606.
            for (const Word& word : words)
                numbers +=
                    word.text.size() == 1 && word.text[0] >= '0' && word.text[0] <= '3' && word.box.bottom() <= footer;
        }
        // 24 bars of five beats, of 5, 5, 6 and 4 strings in turn, and the numbers of the six endings.
        EXPECT_EQ(numbers, 6 * 5 * (5 + 5 + 6 + 4) + 6) << name;
    }
}

TEST_F(Printing, PlainTextRunsOverAsManyPagesAsItNeeds)
{
    QString text;
    for (int line = 1; line <= 100; ++line)
        text += QString("L%1%2|\n").arg(line).arg(QString(120, '-'));
    user.expect("PrintDialog1", [this](QDialog& dialog) {
        printer.Appareil().setOutputFileName(pdf);
        dialog.QDialog::done(QDialog::Accepted);
    });
    ASSERT_TRUE(printer.ImprimerTexte(nullptr, texts, "Song", QFont("Liberation Mono", 10), text));

    const auto pages = pagesOfFile();
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[1], testing::EndsWith(" L100" + std::string(120, '-') + "| "));
}

TEST_F(Printing, TheDialogMakesARangeOfWhateverIsTyped)
{
    // One page typed gives a range of that page, a reversed pair is put in order, an empty first
    // field stays 0, and letters count as nothing typed: 2 and x give page 2 alone.
    const std::tuple<const char*, const char*, TPlagePages> cases[] = {
        {"3", "", {3, 3}}, {"5", "2", {2, 5}}, {"", "2", {0, 2}}, {"2", "x", {2, 2}}};
    for (const auto& typed : cases) {
        user.expect("TFImprimer", [&](QDialog& dialog) {
            type(dialog, "ED_PageDeb", std::get<0>(typed));
            type(dialog, "ED_PageFin", std::get<1>(typed));
            click(dialog, "BT_OK");
        });
        EXPECT_EQ(DemanderPages(nullptr, texts, printer), std::get<2>(typed));
    }
    // OK with nothing typed gives the default range, the one print() uses for all pages.
    // Cancelling, in the next test, gives no range at all.
    user.expect("TFImprimer", "BT_OK");
    EXPECT_EQ(DemanderPages(nullptr, texts, printer), TPlagePages{});
}

TEST_F(Printing, TabGoesDownThePrintDialogFromThePrinterToItsButtons)
{
    user.expect("TFImprimer", [](QDialog& dialog) {
        // The unticked choice of the pair is left out, as Tab enters a group of choices at the ticked one.
        EXPECT_EQ(tabOrder(dialog).join(' ').toStdString(),
                  "BT_Configurer RB_Tout ED_PageDeb ED_PageFin BT_OK BT_Annuler");
        click(dialog, "BT_Annuler");
    });
    EXPECT_EQ(DemanderPages(nullptr, texts, printer), std::nullopt);
}

TEST_F(Printing, TheSetUpChosenFromThePrintDialogNamesItsFileAndIsPrintedTo)
{
    user.expect("TFImprimer", [this](QDialog& dialog) {
        EXPECT_EQ(control<QLabel>(dialog, "LabelImp").text(), "PDF file");
        // Registered inside the step, because the set-up opens while the print dialog is still
        // running. No save dialog is announced, so the job has to use the file chosen here.
        user.expect("PrinterSetupDialog1", [this](QDialog& setUp) {
            printer.Appareil().setOutputFileName(pdf);
            setUp.QDialog::done(QDialog::Accepted);
        });
        click(dialog, "BT_Configurer");
        EXPECT_EQ(control<QLabel>(dialog, "LabelImp").text(), "out.pdf");
        click(dialog, "BT_OK");
    });
    Imprimer(nullptr, context);
    EXPECT_EQ(pagesOfFile().size(), 4U);
}

TEST_F(Printing, ThePreviewPrintsAndKeepsItsZoomAndPage)
{
    // As this is not marked as the first preview, the zoom given is kept and not replaced by a fit
    // to the width.
    state = {.Zoom = 0.5, .PremierApercu = false};
    preview([this](QDialog& dialog) {
        click(dialog, "BT_Page_Suiv");
        user.expect("TFImprimer", [](QDialog& pages) {
            type(pages, "ED_PageDeb", "2");
            type(pages, "ED_PageFin", "3");
            click(pages, "BT_OK");
        });
        expectFile();
        click(dialog, "BT_Print");
        EXPECT_EQ(pageShown(dialog), "2");
        // Printing pages 2 and 3 leaves page 2 on show and the zoom alone: at 0.5 the page is 376
        // wide, a quarter of the 1504 it has at zoom 2.
        EXPECT_EQ(control<cVuePage>(dialog, "ScrollBox1").Image().width(), 376);
    });
    EXPECT_THAT(pagesOfFile(), testing::ElementsAre(testing::EndsWith(" - 2 "), testing::EndsWith(" - 3 ")));
    EXPECT_EQ(state.Zoom, 0.5);
}

TEST_F(Printing, ThePreviewStaysOnAPageThatExists)
{
    // Plays the part of the preferences behind BT_Setup: it makes the print smaller and returns
    // true, as when the user accepts.
    const auto shrink = [this](QWidget*) {
        config.ParamImp.GlobalProportions_Prt = -40;
        return true;
    };
    preview(
        [](QDialog& dialog) {
            click(dialog, "BT_PagePrec");
            EXPECT_EQ(pageShown(dialog), "1");
            // Six turns on four pages stop at page 4. The smaller print no longer has that page,
            // so the preview falls back to page 1.
            for (int turn = 0; turn < 6; ++turn)
                click(dialog, "BT_Page_Suiv");
            EXPECT_EQ(pageShown(dialog), "4");
            click(dialog, "BT_Setup");
            EXPECT_EQ(pageShown(dialog), "1");
        },
        shrink);
}

TEST_F(Printing, TheFirstPreviewFitsTheWidthAndLaterOnesKeepTheZoom)
{
    preview([this](QDialog& dialog) {
        const auto& view = control<cVuePage>(dialog, "ScrollBox1");
        // Lets pending resize events take place, so that the width is measured after the page has
        // been fitted to the window.
        QCoreApplication::processEvents();
        EXPECT_EQ(view.Image().width(), view.viewport()->width() - 27);
        click(dialog, "BT_FullScreen");
        EXPECT_NEAR(view.Image().height(), view.height() - 14, 1);
        // Fifteen steps out end at the lower limit of 0.15, and fifteen steps in at zoom 2. The
        // landscape preview that follows shows that zoom: its height of 1504 is four times the 376
        // of a portrait page's width at 0.5.
        for (int step = 0; step < 15; ++step)
            click(dialog, "BT_ZoomOut");
        EXPECT_EQ(state.Zoom, 0.15);
        for (int step = 0; step < 15; ++step)
            click(dialog, "BT_ZoomIn");
    });
    printer.Appareil().setPageOrientation(QPageLayout::Landscape);
    preview(
        [](QDialog& dialog) { EXPECT_EQ(control<cVuePage>(dialog, "ScrollBox1").Image().size(), QSize(2160, 1504)); });
}

TEST_F(Printing, ThePreviewComesBackWhereItWasLeft)
{
    preview([](QDialog& dialog) { dialog.resize(700, 520); });
    // The constructor made the temporary folder the program's own, so the size saved by the first
    // preview is in the settings there, and the second preview reads it back.
    const auto settings = platform::readFile(std::filesystem::path(folder.filePath("Frwt300.ini").toStdString()));
    EXPECT_THAT(settings.value_or(""), HasSubstr("[Print_Preview]"));
    preview([](QDialog& dialog) { EXPECT_EQ(dialog.size(), QSize(700, 520)); });
}

TEST_F(Printing, ThePageFollowsTheHandAndTheKeys)
{
    state = {.Zoom = 2, .PremierApercu = false};
    preview([](QDialog& dialog) {
        auto& view = control<cVuePage>(dialog, "ScrollBox1");
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, {200, 200});
        QTest::mouseMove(view.viewport(), {170, 150});
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, {170, 150});
        // The hand moves by (-30, -50), and the page goes with it from its starting corner at (10,
        // 10) to (-20, -40).
        EXPECT_EQ(view.PlacerImage().topLeft(), QPoint(10 - 30, 10 - 50));

        QWidget& button = control(dialog, "BT_Print");
        // The key goes to a button and not to the page, yet scrolls it. The page moves over some
        // time, so the test waits for it to pass -60 before letting the key go.
        QTest::keyPress(&button, Qt::Key_PageDown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.PlacerImage().top() < -60; }));
        QTest::keyRelease(&button, Qt::Key_PageDown);

        click(dialog, "BT_Page_Suiv");
        EXPECT_EQ(view.PlacerImage().topLeft(), QPoint(10, 10));
    });
}

namespace {

/// A group of touching pixels.
struct Blot {
    // Starts out empty: with the largest left and -1 for the others, the first pixel sets all
    // three.
    int left = std::numeric_limits<int>::max();
    int right = -1;
    int bottom = -1;
};

/// The blots that the marked pixels of a picture form, from left to right.
std::vector<Blot> blotsOf(const std::vector<bool>& marked, int width)
{
    // A flood fill from each marked pixel not yet visited, with a list of pixels still to look at
    // in place of recursion.
    std::vector<bool> seen(marked.size());
    std::vector<Blot> blots;
    for (std::size_t first = 0; first < marked.size(); ++first) {
        if (!marked[first] || seen[first])
            continue;
        Blot& blot = blots.emplace_back();
        std::vector<std::size_t> next{first};
        seen[first] = true;
        while (!next.empty()) {
            const std::size_t at = next.back();
            next.pop_back();
            const int x = static_cast<int>(at) % width;
            const int y = static_cast<int>(at) / width;
            blot = {std::min(blot.left, x), std::max(blot.right, x), std::max(blot.bottom, y)};
            for (int near = 0; near < 9; ++near) {
                // Goes through the pixel and its eight neighbours. Above the first row the index
                // is negative and turns into a huge unsigned one, which the size check rejects.
                // Columns have no such check, so the first and last column must be unmarked, as
                // the caller leaves them.
                const auto other = static_cast<std::size_t>((y + near / 3 - 1) * width + x + near % 3 - 1);
                if (other < marked.size() && marked[other] && !seen[other]) {
                    // Set when the pixel is put on the list and not when it is taken off, so no
                    // pixel gets there twice.
                    seen[other] = true;
                    next.push_back(other);
                }
            }
        }
    }
    std::ranges::sort(blots, {}, &Blot::left);
    return blots;
}

/// Upright strokes exactly as tall as a staff of six strings, 2.75 mm apart: the bar lines.
std::vector<Blot> barLinesOf(const QImage& page, double pixelsPerMm)
{
    const double staff = 5 * 2.75 * pixelsPerMm;
    std::vector<Blot> lines;
    // Holds, for each column, the row after its last light pixel, where the present dark stroke
    // began. The next light pixel ends the stroke: dark rows 100 to 237 measure 238 - 100 = 138,
    // close enough to the 137.5 of a staff at 10 pixels a millimetre. A line several pixels thick
    // gives an entry for each column.
    std::vector<int> tops(static_cast<std::size_t>(page.width()));
    for (int y = 0; y < page.height(); ++y) {
        // Reads the row as 32-bit pixels, so the picture has to be in such a format.
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            int& top = tops[static_cast<std::size_t>(x)];
            if (qGray(row[x]) < 128)
                continue;
            if (std::abs(y - top - staff) < 0.5 * pixelsPerMm)
                lines.push_back({x, x, y - 1});
            top = y + 1;
        }
    }
    return lines;
}

} // namespace

// Zigzags are found by subtraction: each page is drawn with the shaking and without it, and what
// is clearly darker in the first picture is zigzag. Those pixels must meet no other ink and no bar
// line, and the first and last zigzag must keep their full length.
TEST_F(Printing, AVibratoZigzagRunsThroughNoBendAmountOrLetterAndLeavesRoomyBarsAsTheyWere)
{
    // A whole note on fret 22 bent a tone, pinch harmonics and then natural ones, sixteenths bent a tone and a half,
    // the tremolo bar before a dip; each shaken. Then the last beats of bars: bent before a repeat played three times,
    // a pinch harmonic. Shaken bends of sixteenths, each followed by a still one: a quarter tone and a tone and three
    // quarters. The whole note again at the end of the score.
    score = scoreOf("22/1:1 | 12/3:8 12/3:8 14/3:8 14/3:8 5/3:8 7/3:8 7/3:8 5/3:8 |"
                    "15/1:16 17/1:16 15/1:16 17/1:16 14/2:16 15/2:16 17/2:16 15/2:16 12/1:2 |"
                    "7/2:8 7/2:8 9/2 7/1:8 7/1:8 5/1 | 5/3 7/3 5/2 7/2 | 5/3 7/3 5/2 7/1 | 12/3:2 14/3:2 |"
                    "7/1:16 7/1:16 7/1:16 7/1:16 5/1:4 7/1:2 | 22/1:1");
    effectsOf(score, 5, 1, 3).Bend = cEffet_Bend::Simple(100);
    const auto beatEffects = [&](int bar, int beat) -> cEffets_Accord& {
        return score.Accord({1, bar, beat}).Effets.Assurer();
    };
    effectsOf(score, 1, 1, 1).Bend = effectsOf(score, 9, 1, 1).Bend = cEffet_Bend::Simple(100);
    effectsOf(score, 8, 1, 1).Bend = effectsOf(score, 8, 3, 1).Bend = cEffet_Bend::Simple(100);
    effectsOf(score, 8, 2, 1).Bend = cEffet_Bend::Simple(25);
    effectsOf(score, 8, 4, 1).Bend = cEffet_Bend::Simple(175);
    for (const int beat : {1, 2, 3, 4})
        beatEffects(2, beat).HarmoniqueArtificielle = true;
    for (const int beat : {5, 6, 7, 8})
        beatEffects(2, beat).HarmoniqueNaturelle = true;
    for (const int beat : {1, 3, 9})
        effectsOf(score, 3, beat, 1).Bend = cEffet_Bend::Simple(150);
    effectsOf(score, 3, 5, 2).Bend = cEffet_Bend::AvecRelache(100);
    beatEffects(3, 4).TapSlapPop = TTapSlapPop::Tapping;
    beatEffects(4, 2).CoupVB = beatEffects(4, 5).CoupVB = 50;
    effectsOf(score, 4, 4, 1).Bend = cEffet_Bend::Simple(50);
    effectsOf(score, 6, 4, 1).Bend = cEffet_Bend::Simple(150);
    score.Mesures[6].RenvoiFin = 3;
    beatEffects(7, 2).HarmoniqueArtificielle = true;
    const std::pair<int, std::vector<int>> shaken[] = {
        {1, {1}}, {2, {1, 2, 3, 5, 7}}, {3, {1, 2, 3, 5, 6, 7, 9}}, {5, {1, 2, 3, 4}}, {6, {4}}, {7, {2}}, {8, {1, 3}},
        {9, {1}}};
    for (const auto& [bar, beats] : shaken)
        for (const int beat : beats)
            beatEffects(bar, beat).Vibrato = true;
    for (const int beat : {1, 4})
        beatEffects(4, beat).TremoloBar = true;
    const cPartition full = score;
    // The two copies differ in the shaking alone. Beats without effects are passed over, as they
    // have nothing to clear.
    cPartition unshaken = full;
    for (int bar = 1; bar <= unshaken.NbMesures(); ++bar)
        for (cAccord& beat : unshaken.MesurePiste(bar, 1).Accords)
            if (beat.Effets)
                beat.Effets->Vibrato = beat.Effets->TremoloBar = false;

    for (const int size : {0, 10, 40}) {
        SCOPED_TRACE("overall size " + std::to_string(size));
        config.ParamImp.GlobalProportions_Prt = size;
        // The paper grows with the print, so that a line holds the same bars at every size, none of them squeezed; the
        // sheet has 10 pixels to a millimetre of the print's own.
        const double scale = 1 + size / 20.0;
        constexpr double PixelsPerMm = 10;
        const QSizeF paper(200 * scale, 287);
        // At size 10 the scale is 1.5, the paper 300 by 287 and the sheet 2000 by 1913 pixels. The
        // width comes to 2000 pixels at every size.
        const QSize sheet = (paper * PixelsPerMm / scale).toSize();
        score = full;
        // Made once, from the shaken score. The loop then exchanges the score behind the context
        // but passes this same layout, so both pictures have their beats in the same places; a new
        // layout in between could move them.
        const cPagination layout(score, config.ParamImp, paper);
        std::vector<Blot> zigzags;
        int zigzag = 0;
        for (int page = 1; page <= layout.NbPages(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            // Needed on every page, as the page before leaves the unshaken score in place.
            score = full;
            const QImage all = ImageDePage(context, layout, page, sheet);
            // The same beats at the same places, without their zigzags.
            score = unshaken;
            const QImage others = ImageDePage(context, layout, page, sheet);

            // Black on black leaves no trace, so a zigzag pixel next to other ink counts as meeting it.
            std::vector<bool> drawn(static_cast<std::size_t>(sheet.width() * sheet.height()));
            // Places are kept in whole millimetres, so neighbouring pixels fall together and a
            // failure prints a short list.
            std::set<std::pair<int, int>> meetings;
            for (int y = 1; y < sheet.height() - 1; ++y) {
                const auto* allRow = reinterpret_cast<const QRgb*>(all.constScanLine(y));
                const auto* othersRow = reinterpret_cast<const QRgb*>(others.constScanLine(y));
                // Skipping the outermost pixels keeps the neighbours inside the picture and the
                // edge columns unmarked for blotsOf().
                for (int x = 1; x < sheet.width() - 1; ++x) {
                    // A pixel has to be at least 40 darker than without the shaking, so a faint
                    // difference is not taken for a zigzag.
                    if (qGray(allRow[x]) + 40 > qGray(othersRow[x]))
                        continue;
                    ++zigzag;
                    drawn[static_cast<std::size_t>(y * sheet.width() + x)] = true;
                    for (int near = 0; near < 9; ++near)
                        if (qGray(others.pixel(x + near % 3 - 1, y + near / 3 - 1)) < 160)
                            meetings.insert({x / 10, y / 10});
                }
            }
            EXPECT_EQ(meetings, (std::set<std::pair<int, int>>{})) << "in millimetres of the print";

            // Each stays inside its bar, a little before the line that closes it: over the staff just below, no bar
            // line stands between its ends or right after them.
            std::vector<Blot> waves = blotsOf(drawn, sheet.width());
            // Taken from the picture without zigzags, so that none of them can lengthen or hide a
            // bar line.
            const std::vector<Blot> barLines = barLinesOf(others, PixelsPerMm);
            std::set<std::pair<int, int>> crossings;
            // Rows count downwards, so the staff meant is the one that ends within 20 mm under the
            // zigzag. A bar line counts from the zigzag's left end to 0.3 mm past its right end.
            for (const Blot& wave : waves)
                for (const Blot& line : barLines)
                    if (line.bottom > wave.bottom && line.bottom < wave.bottom + 20 * PixelsPerMm &&
                        line.left >= wave.left && line.left <= wave.right + 0.3 * PixelsPerMm)
                        crossings.insert({wave.left / 10, wave.bottom / 10});
            EXPECT_EQ(crossings, (std::set<std::pair<int, int>>{})) << "zigzags that meet a bar line, by their start";
            // In the order of the score: systems from the top, each from the left.
            std::ranges::stable_sort(waves, [&](const Blot& one, const Blot& other) {
                // Zigzags whose lower ends are within 10 mm belong to one system and, as the sort
                // is stable, keep the order from left to right that blotsOf() gave them.
                return one.bottom + 10 * PixelsPerMm < other.bottom;
            });
            zigzags.insert(zigzags.end(), waves.begin(), waves.end());
        }
        EXPECT_GT(zigzag, 500);
        // The whole notes, the first zigzag of the score and the last, run as long as a zigzag does after the last
        // beat of a bar: 8 mm, less the 3 mm that it would leave before a next beat.
        ASSERT_GE(zigzags.size(), 2u);
        // 8 less 3 is 5, and the check leaves half a millimetre of play. Pages were added in
        // order, so the front and back of the list are the two whole notes.
        for (const Blot& wholeNote : {zigzags.front(), zigzags.back()})
            EXPECT_GT(wholeNote.right - wholeNote.left, 4.5 * PixelsPerMm);

        // Quarters with room to spare: shaking them moves nothing.
        cPartition quarters = scoreOf("5/3 7/3 5/2 7/2");
        effectsOf(quarters, 1, 1, 3).Bend = cEffet_Bend::Simple(100);
        // A single short bar keeps its natural widths instead of being stretched to the margin, so
        // any room added for the shaking would show in the positions.
        const cPagination still(quarters, config.ParamImp, {200, 287});
        for (cAccord& beat : quarters.MesurePiste(1, 1).Accords)
            beat.Effets.Assurer().Vibrato = true;
        const cPagination shakenQuarters(quarters, config.ParamImp, {200, 287});
        for (int beat = 1; beat <= 4; ++beat)
            EXPECT_DOUBLE_EQ(shakenQuarters.XImp(1, beat), still.XImp(1, beat));
        EXPECT_DOUBLE_EQ(shakenQuarters.Mesure(1).Fin, still.Mesure(1).Fin);
    }
}
