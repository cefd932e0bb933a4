// A seeded user who does anything at all. FW_SEED and FW_STEPS choose the run; scripts/random-use makes long ones.

#include "platform/Files.h"
#include "platform/Text.h"
#include "score/files/uFichierPartition.h"
#include "settings/uFichierConfig.h"
#include "shell/Editor.h"
#include "shell/commands/uCommandes.h"
#include "shell/commands/uCommandesFichier.h"
#include "support/MidiFiles.h"
#include "support/Storage.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <random>

namespace {

// The keys of the score and of the palettes, with some the shortcuts of actions and some that mean nothing.
constexpr const char* keys[] = {"0",
                                "1",
                                "2",
                                "3",
                                "5",
                                "7",
                                "9",
                                "Num+4",
                                "Shift+3",
                                "Alt+1",
                                "Right",
                                "Right",
                                "Right",
                                "Right",
                                "Left",
                                "Up",
                                "Down",
                                "Down",
                                "Home",
                                "End",
                                "Ctrl+Home",
                                "Ctrl+End",
                                "PgUp",
                                "PgDown",
                                "Enter",
                                "Del",
                                "Space",
                                "Esc",
                                "Backspace",
                                "Ctrl+Backspace",
                                "Ctrl+Del",
                                ".",
                                ",",
                                "Ctrl+,",
                                "Num++",
                                "Num+-",
                                "Num+*",
                                "Num+/",
                                "Ctrl+Num++",
                                "Ctrl+Num+-",
                                "Ctrl+Num+*",
                                "Ctrl+Num+/",
                                "Ctrl+Shift+/",
                                "Ins",
                                "Ctrl+Ins",
                                "Shift+Ins",
                                "C",
                                "R",
                                "Ctrl+L",
                                "Shift+Up",
                                "Shift+Left",
                                "Ctrl+Right",
                                "Ctrl+Down",
                                "Tab",
                                "A",
                                "F12"};

// Values at the edges of what a field may take: nothing, a negative number, the largest 32-bit
// int, a decimal comma, markup with a format sign, and characters outside ASCII.
constexpr const char* typedTexts[] = {"",   "0",   "1",    "2",  "3",          "4",   "7",        "12",       "32",
                                      "99", "999", "1024", "-1", "2147483647", "1,5", "nonsense", "<b>&%s#1", "€ 日本"};

// Two bars on six strings, with hammer-on, slide and vibrato signs. It is both the content of
// in.tab and a text put into multi-line fields.
constexpr const char* tablature = "e|--0--3h5--|-x--12b--|\nB|--1-------|----7~---|\nG|--0-------|---------|\n"
                                  "D|--2-------|-9/------|\nA|--3-------|---------|\nE|----------|---------|\n";

// Each step takes one random action. Dialogs that open on the way are handled by answer, and menus
// by a timer, because both may hold up the action until they are dealt with. All choices come from
// the one seeded generator, so an extra call to upTo anywhere shifts everything after it and an
// old seed no longer replays the same run.
class RandomUse : public Editor {
protected:
    RandomUse()
    {
        // The first track sets a time signature of 3/4: numerator 3, denominator 2 to the power 2.
        // The other two hold notes that get no note-off in these bytes, 30 in the bass and 99 in
        // the lead, so the import meets notes without an end.
        write("in.mid", midiFile(1, {{0, 0xFF, 0x58, 4, 3, 2, 24, 8},
                                     namedTrack("Bass", {0, 0x90, 30, 80}),
                                     namedTrack("Lead", {0, 0x91, 64, 90, 100, 0x81, 64, 0, 7, 0x91, 99, 3})}));
        write("in.tab", tablature);
        // Sixteen tracks with many notes, for what an almost empty score never shows.
        write("big.fw3", EcrirePartition(longScore(48)));
        // The first byte, 24, is the exact length of the version text that follows, so the header
        // reads correctly and the trouble starts after it. The literal is in two parts because the
        // F would otherwise be taken as another digit of the hex escape.
        write("damaged.fw3", "\x18"
                             "FICHIER FRETWRIGHT v3.00 and no more");
        OuvrirFichier(window, folder / "Demo.fw3");
        // Set up for the whole run, since any step may open a dialog.
        user.improvise = [this](QDialog& dialog) { answer(dialog); };
        // A button that opens a menu waits for it.
        QObject::connect(&menuWatch, &QTimer::timeout, [this] { chooseFromMenu(); });
        // The timer also fires in the event loop that a menu runs while it blocks its caller,
        // which is how such a menu gets closed at all.
        menuWatch.start(2);
    }

    // The limits are cumulative: of 100 values, 40 press a key, 28 run an action, 20 poke a
    // widget, 1 resizes, 1 closes a window and 10 let the sound play on. To change one share, move
    // every limit after it.
    void step()
    {
        const int choice = upTo(100);
        if (choice < 40)
            pressKey();
        else if (choice < 68)
            runAction();
        else if (choice < 88)
            pokeIn(anyOpenWindow());
        else if (choice < 89)
            window.resize(300 + upTo(1200), 300 + upTo(600));
        else if (choice < 90)
            closeAnyWindow();
        else
            sound.advance(upTo(1500));
        count();
        // Only about one step in three lets waiting events run here. Otherwise they pile up over
        // several steps, as they do for a fast user, unless a dialog runs them meanwhile.
        if (upTo(3) == 0)
            QTest::qWait(0);
    }

    // Gives 0 when the variable is not set, so the ordinary run has a fixed seed. It must stay
    // declared before random, which is initialised from it.
    const int seed = qEnvironmentVariableIntValue("FW_SEED");
    int steps = 0;

private:
    // Gives 0 to count - 1, so upTo(100) ends at 99; a count of 0 or less gives 0. The sequence of
    // mt19937 is fixed by the C++ standard, and the plain remainder keeps it the same with every
    // library, which a standard distribution would not.
    int upTo(std::ptrdiff_t count)
    {
        return static_cast<int>(random() % static_cast<unsigned>(std::max<std::ptrdiff_t>(count, 1)));
    }

    // The range must not be empty, as the index would be 0 even then. The element is returned by
    // copy, so a temporary list may be passed.
    template <class Range>
    auto anyOf(const Range& range)
    {
        return range[upTo(std::ssize(range))];
    }

    void write(const char* name, std::string_view bytes)
    {
        EXPECT_TRUE(platform::writeFileSafely(folder / name, bytes));
    }

    // steps goes up only after the action, so what is traced as 41 belongs to the failure reported
    // at step 42, unless a dialog counted pokes of its own in between.
    void note(const QString& what) const
    {
        if (tracing)
            std::fprintf(stderr, "%d: %s\n", steps, qPrintable(what));
    }

    // Called after each step and after each poke inside a dialog, so a damaged score is noticed
    // right after the act that damaged it. The failure is not fatal here; the test's loop sees it
    // and stops.
    void count()
    {
        ++steps;
        EXPECT_EQ(brokenInvariant(score), "") << "seed " << seed << ", step " << steps;
    }

    void pressKey()
    {
        // Mostly in the score, and now and then in whatever palette or window is open.
        QWidget& other = anyOpenWindow();
        // When the window drawn is the main one, the key always goes to the score.
        pressKeyIn(&other != &window && upTo(4) == 0 ? other : control(window, "Edit_Invisible"));
    }

    void pressKeyIn(QWidget& target)
    {
        const char* key = anyOf(keys);
        note(QString("key %1 in %2").arg(key, target.objectName()));
        const QKeyCombination combination = QKeySequence(key)[0];
        // A window passes the key to the child that has its focus, as a real keyboard would.
        // Edit_Invisible is no window and gets the key itself.
        QWidget* focus = target.isWindow() && target.focusWidget() ? target.focusWidget() : &target;
        QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());
    }

    /// As the title bar's close button does.
    void closeAnyWindow()
    {
        QWidget& other = anyOpenWindow();
        // The main window is closed only one time in four when it is drawn, any other window every
        // time. Only the main window makes comeBack do something.
        if (&other != &window || upTo(4) == 0) {
            note("close " + other.objectName());
            other.close();
            comeBack();
        }
    }

    void runAction()
    {
        // One action in five is taken from the menu bar, which reaches entries that Commandes does
        // not list.
        if (upTo(5) == 0)
            return chooseFromMenuBar();
        const TAction action = anyOf(Commandes()).Action;
        // A new score every few steps would keep the score trivial.
        if (action == TAction::Fichier_Nouveau && upTo(4) > 0)
            return;
        note(NomAction(action));
        window.Executer(action, 1 + upTo(5));
        if (action == TAction::Fichier_Quitter)
            comeBack();
    }

    /// After leaving, whether by Quit or the title bar's close button, the user starts the editor again on the
    /// settings the window saved; a refused save prompt leaves everything as it was.
    void comeBack()
    {
        // Still visible means that leaving was refused, so there is nothing to restart.
        if (window.isVisible())
            return;
        note("came back");
        // By the time the window is gone its settings must be on disk. The restart itself only
        // shows the same window object again.
        EXPECT_TRUE(std::filesystem::exists(CheminConfig(folder))) << "seed " << seed << ", step " << steps;
        window.show();
        activate();
    }

    /// The menus also hold items that are no command of their own: the languages and the recent files.
    void chooseFromMenuBar()
    {
        QList<QAction*> items;
        // Walks the menus with a list instead of recursion: an entry with a submenu is replaced by
        // that submenu's entries, so items at any depth are collected. Quit and New are left to
        // runAction, which follows Quit with comeBack and holds New back.
        for (QList<QAction*> open = window.menuBar()->actions(); !open.isEmpty();) {
            QAction* item = open.takeLast();
            if (item->menu())
                open << item->menu()->actions();
            else if (!item->isSeparator() && item->isEnabled() && item != window.Action(TAction::Fichier_Quitter) &&
                     item != window.Action(TAction::Fichier_Nouveau))
                items << item;
        }
        if (items.isEmpty())
            return;
        QAction* item = anyOf(items);
        note("menu bar item " + item->text());
        item->trigger();
    }

    QWidget& anyOpenWindow()
    {
        // The dialogs, the import window and the palettes, which float on their own.
        QList<QWidget*> open{&window, &window};
        // Windows that belong to the main window are its children in Qt, so they are found here.
        // Menus are left out because chooseFromMenu deals with them.
        for (QWidget* other : window.findChildren<QWidget*>())
            if (other->isWindow() && other->isVisible() && !other->inherits("QMenu"))
                open << other;
        return *anyOf(open);
    }

    void chooseFromMenu()
    {
        // The popup may also be something other than a menu, such as the list of a combo box; the
        // cast then gives null and it is left alone.
        const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* item = menu->isEmpty() ? nullptr : anyOf(menu->actions());
        // Closed before the item runs, so that the code that opened the menu can go on.
        menu->close();
        if (item && item->isEnabled() && item != window.Action(TAction::Fichier_Quitter)) {
            note("menu item " + item->text());
            // Not from within the watch, which must stay free for the menus of a dialog that the item may open; and
            // not from within a dialog opened meanwhile, which would keep a real pointer away from the score.
            QTimer::singleShot(0, item, [item, modal = QPointer(QApplication::activeModalWidget())] {
                if (QApplication::activeModalWidget() == modal)
                    item->trigger();
            });
        }
    }

    // The order of the cases matters: a file dialog is known by its type, a message by its name,
    // and only then are the program's own dialogs filled in. With three dialogs already being
    // filled in, a further one is simply rejected, which bounds the nesting.
    void answer(QDialog& dialog)
    {
        note("in " + dialog.objectName());
        if (auto* files = qobject_cast<QFileDialog*>(&dialog))
            chooseFile(*files);
        else if (dialog.objectName() == "TFMyMsg")
            anyOf(usable(dialog.findChildren<QAbstractButton*>()))->click();
        else if (dialog.inherits("cDialogue") && dialog.objectName() != "TFApropos" && depth < 3)
            fillIn(dialog);
        // Whatever is still open, because nothing closed it or because it refused to be accepted,
        // is rejected here, so the code waiting for it can continue.
        if (dialog.isVisible())
            dialog.reject();
    }

    void chooseFile(QFileDialog& dialog)
    {
        // The files offered must match the first filter by their last four characters: in.mid is
        // offered where the filter contains ".mid". The damaged file is offered for every kind of
        // opening.
        const QString filter = dialog.nameFilters().value(0);
        QStringList names{"damaged.fw3"};
        if (dialog.acceptMode() == QFileDialog::AcceptSave)
            names = {"out", "out", "nowhere.d"};
        else
            for (const QString& name : QDir(platform::toQString(folder)).entryList(QDir::Files))
                if (filter.contains(name.right(4)))
                    names << name;
        const QString name = anyOf(names);
        note("file " + name);
        // The full path keeps reading and writing inside the test's folder, wherever the dialog
        // happens to stand.
        control<QLineEdit>(dialog, "fileNameEdit").setText(platform::toQString(folder) + "/" + name);
        // One time in eight the dialog is left open for answer to reject. The cast is needed
        // because accept is protected in QFileDialog and public in QDialog; the call is virtual
        // and still runs the file dialog's own version.
        if (upTo(8) > 0)
            static_cast<QDialog&>(dialog).accept();
    }

    void fillIn(QDialog& dialog)
    {
        ++depth;
        // Between 0 and 9 pokes. A poke may hit a button that closes the dialog, so its visibility
        // is checked before each one.
        for (int pokes = upTo(10); pokes > 0 && dialog.isVisible(); --pokes) {
            // What plays goes on playing while the dialog is open.
            if (upTo(6) == 0)
                sound.advance(upTo(800));
            else
                pokeIn(dialog);
            // Pokes count towards FW_STEPS like whole steps, and the score is checked while the
            // dialog is still open.
            count();
        }
        dialog.repaint();
        // Three times in four the dialog is accepted with whatever was entered; otherwise answer
        // rejects it.
        if (dialog.isVisible() && upTo(4) > 0)
            dialog.accept();
        --depth;
    }

    template <class Widget>
    static QList<Widget*> usable(QList<Widget*> widgets)
    {
        widgets.removeIf([](Widget* widget) { return !widget->isVisible() || !widget->isEnabled(); });
        return widgets;
    }

    void pokeIn(QWidget& top)
    {
        QList<QWidget*> widgets = usable(top.findChildren<QWidget*>());
        // The folder tree would lead out of the test's own folder.
        const auto* tree = top.findChild<QWidget*>("SystemTreeView1");
        // Child windows such as palettes are found too, but have their own turn through
        // anyOpenWindow. The menu bar has its own in chooseFromMenuBar.
        widgets.removeIf([&](QWidget* widget) {
            return widget->window() != &top || widget->inherits("QMenuBar") || (tree && tree->isAncestorOf(widget));
        });
        // Tool bars have many buttons; the score, the overview and the mixer deserve their share of the clicks.
        if (&top == &window && upTo(3) > 0)
            widgets.removeIf([](QWidget* widget) { return widget->height() < 40 || widget->findChild<QWidget*>(); });
        if (&top != &window && upTo(6) == 0)
            pressKeyIn(top);
        else if (!widgets.isEmpty())
            poke(*anyOf(widgets));
    }

    void poke(QWidget& widget)
    {
        note(QString("poke %1 %2").arg(widget.metaObject()->className(), widget.objectName()));
        if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit && !edit->isReadOnly()) {
            // Inserting over the selection replaces the text but, unlike setText, respects the
            // field's validator, so a value may be turned down as it would be when typed.
            edit->selectAll();
            edit->insert(upTo(20) == 0 ? QString(400, 'W') : anyOf(typedTexts));
        } else if (auto* list = qobject_cast<QComboBox*>(&widget); list && list->count() > 0) {
            // Setting the index from code does not emit activated, which Qt keeps for a choice by
            // the user, so it is sent by hand, even when the index stays the same.
            list->setCurrentIndex(upTo(list->count()));
            emit list->activated(list->currentIndex());
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(&widget)) {
            // Both ends can be reached: with a range of 0 to 10, upTo(11) gives 0 to 10. Scroll
            // bars are QAbstractSlider too and are moved here.
            slider->setValue(slider->minimum() + upTo(slider->maximum() - slider->minimum() + 1));
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(&widget)) {
            text->setPlainText(upTo(2) == 0 ? tablature : anyOf(typedTexts));
        } else {
            useMouse(&widget);
        }
        // A menu that did not block its caller is still open now and is dealt with at once instead
        // of by the timer.
        chooseFromMenu();
    }

    // Any event may lead to the widget being deleted. The QPointer then turns null, and it is
    // tested before each later event.
    void useMouse(const QPointer<QWidget>& widget)
    {
        const auto anywhere = [&] { return QPoint(upTo(widget->width()), upTo(widget->height())); };
        const Qt::MouseButton button = upTo(6) == 0 ? Qt::RightButton : Qt::LeftButton;
        const auto send = [&](QEvent::Type type, QPoint point) {
            if (!widget)
                return;
            // As Qt reports it, a move names no button of its own but lists the one held, and a
            // release names its button while none is held any more.
            QMouseEvent event(type, point, widget->mapToGlobal(point),
                              type == QEvent::MouseMove ? Qt::NoButton : button,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        };
        const QPoint start = anywhere();
        // A drag may well leave the control; a tool bar is not torn off, which needs a real pointer.
        const bool drags = upTo(5) == 0 && !widget->inherits("QToolBar") && !widget->inherits("QToolBarSeparator");
        // Doubling the point spreads it around the control: at a width of 100 the centre is 49, so
        // x runs from -49 to 149.
        const QPoint end = drags ? anywhere() * 2 - widget->rect().center() : start;
        send(QEvent::MouseButtonPress, start);
        if (drags)
            send(QEvent::MouseMove, end);
        send(QEvent::MouseButtonRelease, end);
        if (upTo(8) == 0 && widget) {
            static constexpr Qt::KeyboardModifier modifiers[] = {Qt::NoModifier, Qt::ControlModifier,
                                                                 Qt::ShiftModifier};
            // Up to three notches either way, divided by 1 to 3, which also gives parts of a notch
            // as a touchpad does: 2 * 120 / 3 is 80.
            const QPoint turn(0, (upTo(7) - 3) * QWheelEvent::DefaultDeltasPerStep / (1 + upTo(3)));
            QWheelEvent wheel(start, widget->mapToGlobal(start), {}, turn, Qt::NoButton, anyOf(modifiers),
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
        }
        // Together with the press and release above, this makes the order Qt uses for a double
        // click: press, release, double click, release.
        if (upTo(8) == 0) {
            send(QEvent::MouseButtonDblClick, start);
            send(QEvent::MouseButtonRelease, start);
        }
    }

    const bool tracing = qEnvironmentVariableIsSet("FW_TRACE");
    std::mt19937 random{static_cast<unsigned>(seed)};
    QTimer menuWatch;
    int depth = 0;
};

} // namespace

TEST_F(RandomUse, NothingBreaksTheScoreAndItAlwaysSurvivesSaving)
{
    // steps also grows inside dialogs and can jump past a multiple of 50, so the saving check goes
    // by turn. For the same reason a run may end a little beyond the number wanted.
    const int wanted = qEnvironmentVariableIsSet("FW_STEPS") ? qEnvironmentVariableIntValue("FW_STEPS") : 1000;
    for (int turn = 1; steps < wanted && !HasFailure(); ++turn) {
        step();
        if (turn % 50 == 0) {
            EXPECT_EQ(lostBySaving(score), "") << "seed " << seed << ", step " << steps;
        }
    }
}
