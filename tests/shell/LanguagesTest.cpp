// The four patches and the three help files hold everything that the windows ask of them.

#include "mixer/FW_Mix1Piste.h"
#include "mixer/uTableMixage.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uLangues.h"
#include "settings/uMessages.h"
#include "shell/Editor.h"
#include "shell/commands/uCommandes.h"
#include "shell/commands/uCommandesFichier.h"
#include "shell/commands/uCommandesLangue.h"
#include "support/MidiFiles.h"
#include "widgets/uAide.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Starts every text that marked() puts where the patch has none, so a window that shows it has
// asked for a text that does not exist.
const QString lacking = "LACKING";

/// The texts of a patch by section, in order.
using Sections = std::map<QString, QStringList>;

// A heading opens a section, numbered quoted lines add to it, and any other line closes it, so
// numbered lines after a stray one are dropped until the next heading. The pointer to the current
// list stays good while sections are added, because std::map does not move its elements.
Sections sectionsOf(const QString& patch)
{
    static const QRegularExpression heading("^[A-Z0-9_]+_000$");
    static const QRegularExpression text(R"re(^(\d+) "([^"]*)"$)re");
    Sections sections;
    QStringList* current = nullptr;
    for (const QString& line : patch.split('\n')) {
        if (heading.match(line).hasMatch()) {
            current = &sections[line];
        } else if (const auto found = text.match(line); found.hasMatch() && current) {
            *current << found.captured(2);
            // The list already holds this line, so the Nth text of a section must carry the number
            // N; a gap or a repeated number shows up here.
            EXPECT_EQ(found.captured(1).toInt(), current->size()) << "miscounted: " << line.toStdString();
        } else {
            current = nullptr;
        }
    }
    return sections;
}

/// The patch with a tell-tale text at every position it leaves empty, and past the end of each section.
std::string marked(const Sections& sections)
{
    QString patch = "### PATCH CONFIGURATION ###\n\"Translator\"\n";
    for (const auto& [name, texts] : sections) {
        patch += name + '\n';
        // The 50 extra positions catch requests beyond the end of a section. With 3 texts in
        // MN_000, value() gives an empty string for the fourth, and position 4 becomes "LACKING
        // MN_000 4".
        for (int position = 1; position <= texts.size() + 50; ++position) {
            const QString text = texts.value(position - 1);
            patch += '"' + (text.isEmpty() ? QString("%1 %2 %3").arg(lacking, name).arg(position) : text) + "\"\n";
        }
    }
    return platform::toWindows1252(patch);
}

// Asks for properties by name, so that one function serves widgets, actions and other objects: a
// property that the object lacks reads as an empty string. Combo box items, tab captions and
// column headers are not among these properties and are read separately.
QStringList textsShownBy(const QObject& object)
{
    QStringList texts;
    for (const char* property : {"text", "title", "windowTitle", "toolTip"})
        texts << object.property(property).toString();
    if (const auto* list = qobject_cast<const QComboBox*>(&object))
        for (int item = 0; item < list->count(); ++item)
            texts << list->itemText(item);
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&object))
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&object); view && view->model())
        for (int column = 0; column < 4; ++column)
            texts << view->model()->headerData(column, Qt::Horizontal).toString();
    return texts;
}

/// The text that a control cuts off because it is narrower than the text needs; empty when all of it shows.
QString clippedText(const QWidget& control)
{
    // A hidden control may not have been laid out yet, and the Ignored policy declares that the
    // size hint is no demand, so neither is reported.
    if (!control.isVisible() || control.sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        return {};
    // QToolButton has to be tried before its base class QAbstractButton, because an icon-only
    // button has a text that it does not show. A word-wrapped label matches no branch, leaves the
    // text empty and is thus never reported.
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && !label->wordWrap())
        text = label->text();
    else if (const auto* tool = qobject_cast<const QToolButton*>(&control))
        text = tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : tool->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        text = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        text = group->title();
    else if (const auto* list = qobject_cast<const QComboBox*>(&control))
        text = list->currentText();
    // A button 60 wide whose hint asks for 72 returns its text; at 72 it returns an empty string.
    return control.width() < control.minimumSizeHint().width() ? text : QString();
}

/// The key that Alt takes the item to, as the keyboard sees it; null when the text has no accelerator.
QChar acceleratorOf(const QString& text)
{
    // A doubled ampersand is a literal one, so the search jumps past both characters: "R&&B &Play"
    // skips the pair at 1 and finds P after the one at 5. An ampersand at the very end leads to no
    // key.
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2))
        if (text[at + 1] != '&')
            return text[at + 1].toUpper();
    return {};
}

/// The letters that two or more of the named texts of one group share, as "P: Page View, Permute View".
QStringList sharedAccelerators(const QString& group, const QList<std::pair<QString, QString>>& texts)
{
    // Texts without an accelerator are left out, and three takers of one letter still make a
    // single line. The map is sorted by letter, which keeps the order of the report stable.
    std::map<QChar, QStringList> takers;
    for (const auto& [name, text] : texts)
        if (const QChar letter = acceleratorOf(text); !letter.isNull())
            takers[letter] << name + " \"" + text + '"';
    QStringList shared;
    for (const auto& [letter, names] : takers)
        if (names.size() > 1)
            shared << group + " " + letter + ": " + names.join(", ");
    return shared;
}

/// Every control of a dialog that shows now and that an accelerator can lead to.
QList<std::pair<QString, QString>> acceleratedTexts(const QWidget& top)
{
    QList<std::pair<QString, QString>> texts;
    for (const QWidget* control : top.findChildren<const QWidget*>()) {
        // Controls on a tab page that is not current are not visible, so one call covers the
        // current page only; inspect() calls again for each of the others.
        if (!control->isVisible())
            continue;
        // A tab has no object of its own, so its caption goes under the name of its page. All
        // captions are taken, whichever page is current, since they stand side by side.
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            texts.push_back({control->objectName(), button->text()});
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            texts.push_back({control->objectName(), label->text()});
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            texts.push_back({control->objectName(), group->title()});
        else if (const auto* tabs = qobject_cast<const QTabWidget*>(control))
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts.push_back({tabs->widget(tab)->objectName(), tabs->tabText(tab)});
    }
    return texts;
}

/// Each menu level with its visible items: the menu bar, every menu and sub-menu, the pop-up menus.
QStringList sharedAcceleratorsOfMenus(const QWidget& window)
{
    // An item that opens a sub-menu is reported under the name of that menu. Only one level is
    // listed at a time, because a letter has to be unique only among items that are open together.
    const auto items = [](const QWidget& level) {
        QList<std::pair<QString, QString>> texts;
        for (const QAction* action : level.actions())
            if (action->isVisible() && !action->isSeparator())
                texts.push_back({action->menu() ? action->menu()->objectName() : action->objectName(), action->text()});
        return texts;
    };
    QStringList shared = sharedAccelerators("menu bar", items(*window.findChild<QMenuBar*>()));
    // findChildren goes down through all levels, so sub-menus are found here without recursion.
    for (const QMenu* menu : window.findChildren<const QMenu*>())
        shared << sharedAccelerators(menu->objectName().isEmpty() ? menu->title() : menu->objectName(), items(*menu));
    return shared;
}

// Gathers what the windows show: inspect() fills the members at the end, visitEveryWindow() brings
// the windows before it, and the tests judge the result. The members keep growing over several
// visits, so a test that loops over languages must empty those it reads.
struct Languages : Editor {
    QString contentOf(const std::string& name) const
    {
        return platform::fromWindows1252(platform::readFile(folder / name).value());
    }

    void inspect(const QWidget& top)
    {
        windows.insert(top.objectName());
        QList<const QObject*> objects = top.findChildren<const QObject*>();
        // The window itself is added because findChildren leaves it out, and its title and help
        // topic count too.
        for (const QObject* object : objects << &top) {
            for (const QString& text : textsShownBy(*object))
                EXPECT_FALSE(text.contains(lacking)) << top.objectName().toStdString() << ": " << text.toStdString();
            // The test is on validity and not on the number, since an object without a topic would
            // otherwise convert to 0 and enter the set as topic 0.
            if (const QVariant topic = object->property(ProprieteAide); topic.isValid())
                topics.insert(topic.toInt());
            if (const auto* control = qobject_cast<const QWidget*>(object); control && !clippedText(*control).isEmpty())
                clipped << top.objectName() + "." + control->objectName() + ": " + clippedText(*control);
        }
        if (qobject_cast<const QDialog*>(&top))
            shared << sharedAccelerators(top.objectName(), acceleratedTexts(top));
        // The controls of a tab page are laid out only while it is shown.
        for (QTabWidget* tabs : top.findChildren<QTabWidget*>()) {
            // The page already open was covered by the loop above. It is put back at the end, so
            // that the window is left as it was found.
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (page == shown)
                    continue;
                tabs->setCurrentIndex(page);
                for (const QWidget* control : tabs->widget(page)->findChildren<const QWidget*>())
                    if (const QString text = clippedText(*control); !text.isEmpty())
                        clipped << top.objectName() + "." + control->objectName() + ": " + text;
                // This looks at the whole window again, so a clash between controls outside the
                // tabs is listed once for each page. That does no harm, as the tests only ask
                // whether the list is empty.
                shared << sharedAccelerators(top.objectName(), acceleratedTexts(top));
            }
            tabs->setCurrentIndex(shown);
        }
    }

    /// Opens every window that a command opens, and what those lead to.
    void visitEveryWindow()
    {
        // The file that lookAt() names in the MIDI open dialog. Should writing fail, the assertion
        // leaves this function only, and the calling test goes on with what was gathered so far.
        ASSERT_TRUE(platform::writeFileSafely(folder / "song.mid", midiFile(0, {{0, 0x90, 40, 90}})));
        // From here on, dialogs opened by a command are handed to lookAt(), which also closes
        // them; without an answer a modal dialog would hold up the loop. The handler is removed at
        // the end of the visit.
        user.improvise = [this](QDialog& dialog) { lookAt(dialog); };
        window.PartitionPressePapiers = scoreOf("0/6");
        for (const TCommande& command : Commandes()) {
            // Loaded anew each time, so that the changes made by one command do not decide what
            // the next one finds. The quit command is passed over, as the window is still needed.
            load("5/1 7/1");
            if (command.Action != TAction::Fichier_Quitter)
                window.Executer(command.Action, 1);
        }
        // The instrument list opens from the mixer.
        load("5/1");
        // The point lies 5 pixels inside the instrument zone of row 1, in coordinates of the
        // table. The click must go to the child widget found there, and mouseClick() expects
        // coordinates of the widget it is given, hence the mapping.
        const TFW_MixTable& table = window.Mixage().Table();
        const QPoint instrument =
            table.Ligne(1)->pos() + table.Presentation().Zones[mInstrument].topLeft() + QPoint(5, 5);
        QWidget* cell = table.childAt(instrument);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->mapFrom(&table, instrument));
        // The MIDI import stays open beside the main window; closed, it is made afresh in the next language.
        for (QDialog* beside : window.findChildren<QDialog*>()) {
            if (beside->isVisible()) {
                inspect(*beside);
                beside->close();
            }
        }
        inspect(window);
        user.improvise = nullptr;
    }

    /// Looks at the window, and goes on only where that leads to another one.
    void lookAt(QDialog& dialog)
    {
        // Must come before the dialog is accepted or rejected: both hide it, and hidden controls
        // are skipped by clippedText() and acceleratedTexts().
        inspect(dialog);
        if (dialog.objectName() == "OpenDialog_MIDI")
            control<QLineEdit>(dialog, "fileNameEdit").setText("song.mid");
        // A drum track has a properties dialog of its own.
        if (dialog.objectName() == "TFPisteInserer")
            click(dialog, "Percussions");
        if (dialog.objectName() == "OpenDialog_MIDI" || dialog.objectName() == "TFMesureCopier" ||
            dialog.objectName() == "TFPisteInserer")
            dialog.accept();
        else
            dialog.reject();
    }

    // Object names of the windows inspected. As a set it counts a dialog once, however many
    // commands open it, which gives the minimum number in the test its meaning.
    std::set<QString> windows;
    // Help topic numbers found on windows and controls; each help file must have an anchor for
    // every one of them.
    std::set<int> topics;
    // One entry for each cut text, as "window.control: text".
    QStringList clipped;
    /// The accelerators that two controls of a window share.
    QStringList shared;
};

} // namespace

TEST_F(Languages, EveryPatchHasTheTextsPlaceholdersAndAcceleratorsOfTheEnglishOne)
{
    const Sections english = sectionsOf(contentOf("English.fwl"));
    // English is compared with itself as well: the texts agree trivially, but its translator line
    // and accelerators are checked with the others.
    for (const char* language : {"English.fwl", "Français.fwl", "Deutsch.fwl", "Español.fwl"}) {
        cTextes patch;
        patch.ChargerTraductions(platform::readFile(folder / language).value());
        QString used;
        EXPECT_EQ(patch.AjouterRaccourci("Help", used), "&Help") << language << " gives no accelerators";
        EXPECT_FALSE(patch.AuteurPatch().isEmpty()) << language << " names no translator";

        // Not const, because operator[] creates an empty section for a name that the translation
        // lacks; the size check then reports it and stops before any index goes out of range.
        // Sections that only the translation has are not noticed.
        Sections translated = sectionsOf(contentOf(language));
        for (const auto& [name, texts] : english) {
            ASSERT_EQ(translated[name].size(), texts.size()) << language << ' ' << name.toStdString();
            for (int index = 0; index < texts.size(); ++index) {
                SCOPED_TRACE(testing::Message() << language << ' ' << name.toStdString() << ' ' << index + 1);
                // A position may be empty only where the English one is, and the number of "%s"
                // must agree, so that the same values can be filled in for every language.
                EXPECT_EQ(translated[name][index].isEmpty(), texts[index].isEmpty());
                EXPECT_EQ(translated[name][index].count("%s"), texts[index].count("%s"));
                // The accelerators are chosen by the program; a "&" would show as it stands.
                EXPECT_FALSE(translated[name][index].contains('&'));
            }
        }
    }
}

TEST_F(Languages, NoWindowAsksForATextOrAHelpTopicThatIsNotThere)
{
    // The marked patch has to be loaded before the language is applied, because the window would
    // otherwise keep the texts it already shows and no tell-tale could appear.
    texts.ChargerTraductions(marked(sectionsOf(contentOf("English.fwl"))));
    AppliquerLangue(window);
    for (const auto& table : {std::span<const TMessage>(Messages), std::span<const TMessage>(MessagesRecents)}) {
        for (const TMessage& message : table) {
            const QString text = texts.Traduire(message.Cle);
            EXPECT_FALSE(text.contains(lacking)) << text.toStdString();
            // Only the highest placeholder is looked for: a message with 2 parameters must contain
            // "#2", and a missing "#1" would pass.
            EXPECT_TRUE(message.NbParams == 0 || text.contains("#" + QString::number(message.NbParams))) << message.Cle;
        }
    }

    visitEveryWindow();
    // These minimums guard against a hollow success: if the commands stopped opening their
    // dialogs, the checks in inspect() would have nothing to fail on.
    EXPECT_GE(windows.size(), 35U);
    EXPECT_GE(topics.size(), 20U);

    for (const char* file : {"FW_en.hlp", "FW_fr.hlp", "FW_de.hlp"}) {
        const QString help = contentOf(file);
        // Copied for each file, because the links inside one help file add topics that the next
        // file need not have.
        std::set<int> wanted = topics;
        for (const auto& link : QRegularExpression(R"(href="#topic-(\d+))").globalMatch(help))
            wanted.insert(link.captured(1).toInt());
        for (const int topic : wanted)
            EXPECT_TRUE(help.contains(QString("name=\"topic-%1\"").arg(topic))) << file << " lacks topic " << topic;
    }
}

TEST_F(Languages, TranslatedTextsFitTheirControls)
{
    for (const char* language : {"Français.fwl", "Deutsch.fwl", "Español.fwl"}) {
        texts.ChargerTraductions(platform::readFile(folder / language).value());
        AppliquerLangue(window);
        // Emptied for each language, so that the message lists only the texts that this
        // translation makes too long.
        clipped.clear();
        visitEveryWindow();
        EXPECT_TRUE(clipped.isEmpty()) << language << "\n" << clipped.join('\n').toStdString();
    }
}

TEST_F(Languages, TheMixersTitlesStayWholeWithOneLetterNamesAndAtTheDefaultWidth)
{
    const TFW_MixTable& table = window.Mixage().Table();
    // A title is whole when its label is wide enough for it and the panel's edge does not cut through its text.
    const auto cutTitles = [&] {
        // The panel's layout follows its new width when the events come round.
        QCoreApplication::processEvents();
        QStringList cut;
        for (const QLabel* title : table.findChildren<const QLabel*>()) {
            // Assumes a centred text. A label at 90 that is 60 wide, with a text of 40, shows it
            // from 100 to 140: a table 120 wide cuts through it, while one 100 wide hides it whole
            // and one 140 wide shows it whole, and neither of these is reported.
            const int width = title->fontMetrics().horizontalAdvance(title->text());
            const int left = title->x() + (title->width() - width) / 2;
            const bool byTheEdge = left < table.width() && left + width > table.width();
            if (title->isVisible() && (byTheEdge || !clippedText(*title).isEmpty()))
                cut << title->text();
        }
        return cut;
    };
    for (const char* language : {"English.fwl", "Français.fwl", "Deutsch.fwl", "Español.fwl"}) {
        texts.ChargerTraductions(platform::readFile(folder / language).value());
        AppliquerLangue(window);
        for (const char* name : {"A", "Track 1"}) {
            load(scoreOf("0/6", {.Nom = name}));
            EXPECT_EQ(cutTitles().join(' ').toStdString(), "") << language << ", " << name;
            // The same titles are checked in the compact panel, which is then extended again so
            // that the next name starts from the full one.
            click(table, "BT_Reduire");
            EXPECT_EQ(cutTitles().join(' ').toStdString(), "") << language << ", " << name << ", compact";
            click(table, "BT_Etendre");
        }
    }
}

TEST_F(Languages, NoTwoItemsOfAMenuOrOfADialogShareAnAccelerator)
{
    for (const char* language : {"English.fwl", "Français.fwl", "Deutsch.fwl", "Español.fwl"}) {
        texts.ChargerTraductions(platform::readFile(folder / language).value());
        AppliquerLangue(window);
        // Assigned and not appended, so the list starts afresh with the menus of this language;
        // visitEveryWindow() then adds the clashes found in dialogs.
        shared = sharedAcceleratorsOfMenus(window);
        windows.clear();
        visitEveryWindow();
        // These three are reached by detours: an import that stays open, a drum track, and a click
        // in the mixer. If a detour failed, the dialog's accelerators would go unchecked without
        // this test.
        for (const char* reached : {"TFMIDIImport", "TFPisteProprietesBat", "TFInstruments"})
            EXPECT_TRUE(windows.contains(reached)) << language << " " << reached;
        EXPECT_TRUE(shared.isEmpty()) << language << "\n" << shared.join('\n').toStdString();
    }
}
