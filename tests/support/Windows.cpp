/*
 * Finds controls by object name and works them with clicks and keys, and answers modal dialogs
 * through User. A modal dialog blocks the code that opened it, so User relies on a timer that
 * keeps firing in the dialog's own event loop: look notices the dialog, and answer runs the step
 * at the front of the queue. Steps must therefore be queued before the call that opens the window.
 */
#include "support/Windows.h"

#include "platform/Text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

void click(const QWidget& window, const QString& name)
{
    auto& button = control<QAbstractButton>(window, name);
    if (!button.isEnabled() || !button.isVisibleTo(&window))
        throw std::runtime_error(name.toStdString() + " cannot be clicked");
    button.click();
}

static QLineEdit* editOf(const QWidget& window, const QString& name)
{
    QWidget& field = control(window, name);
    auto* edit = qobject_cast<QLineEdit*>(&field);
    // A null name matches any child, so this takes the line edit inside a composite field.
    return edit ? edit : &control<QLineEdit>(field, {});
}

void type(const QWidget& window, const QString& name, const QString& text)
{
    QLineEdit* edit = editOf(window, name);
    edit->selectAll();
    // Typing an empty text sends no key at all, so the old text has to be deleted separately for
    // the field to end up empty.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void spin(const QWidget& window, const QString& name, int steps)
{
    // For example, -3 clicks BT_Down three times, and 0 clicks nothing. Since click throws on a
    // disabled button, a field that disables its arrow stops the loop.
    for (int step = 0; step < std::abs(steps); ++step)
        click(control(window, name), steps > 0 ? "BT_Up" : "BT_Down");
}

void pick(const QWidget& window, const QString& name, int index)
{
    auto& list = control<QComboBox>(window, name);
    list.setCurrentIndex(index);
    // Qt emits activated only when a user chooses an item, not from setCurrentIndex, so slots
    // connected to it would otherwise not run.
    emit list.activated(index);
}

QString textOf(const QWidget& window, const QString& name)
{
    return editOf(window, name)->text();
}

QStringList tabOrder(const QWidget& window)
{
    QStringList visited;
    const QWidget* control = &window;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    while ((control = control->nextInFocusChain()) != &window)
        if (control->isVisible() && control->isEnabled() && control->focusPolicy() & Qt::TabFocus) {
            // The edit inside a spin field bears no name of its own.
            const QWidget* named = control;
            while (named->objectName().isEmpty() && named->parentWidget() != &window)
                named = named->parentWidget();
            visited << named->objectName();
        }
    return visited;
}

void typeRefused(const QDialog& dialog, const QString& name, const QStringList& texts, const QString& button)
{
    for (const QString& text : texts) {
        type(dialog, name, text);
        click(dialog, button);
        if (!dialog.isVisible())
            throw std::runtime_error(name.toStdString() + " accepted \"" + text.toStdString() + '"');
    }
}

User::User()
{
    QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
    // The timer ticks every millisecond for as long as this object lives, hence the check in look
    // for dialogs already taken.
    timer.start(1);
}

User::~User()
{
    // Steps still queued stand for windows that did not open. They are reported rather than
    // thrown, because an exception leaving a destructor ends the program.
    for (const auto& [name, step] : steps)
        reportFailure(name.toStdString() + " never opened");
}

User& User::expect(const QString& windowName, std::function<void(QDialog&)> step)
{
    steps.emplace_back(windowName, std::move(step));
    return *this;
}

User& User::expect(const QString& windowName, const QString& button)
{
    return expect(windowName, [button](QDialog& dialog) { click(dialog, button); });
}

User& User::expectMessage(const QString& text, const QString& button)
{
    return expect("TFMyMsg", [text, button](QDialog& box) {
        const QString shown = control<QLabel>(box, "Texte").text();
        if (!shown.contains(text))
            reportFailure("the message reads: " + shown.toStdString());
        click(box, button);
    });
}

User& User::expectRefusals(int count)
{
    for (int box = 0; box < count; ++box)
        expectMessage("not valid");
    return *this;
}

User& User::expectFileDialog(const QString& windowName, const std::filesystem::path& path)
{
    return expect(windowName, [path](QDialog& dialog) {
        control<QLineEdit>(dialog, "fileNameEdit").setText(platform::toQString(path));
        dialog.accept();
    });
}

void User::look()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || beingAnswered.contains(dialog))
        return;
    // The dialog is noted before its answer is scheduled, or the next tick would schedule a second
    // one. With the dialog as context, the call is dropped if the dialog is destroyed first.
    beingAnswered.append(dialog);
    // A timer does not fire again while it is being handled, and the step may open a window of its own.
    QTimer::singleShot(0, dialog, [this, dialog] { answer(*dialog); });
}

void User::answer(QDialog& dialog)
{
    const std::string name = dialog.objectName().toStdString();
    try {
        // The improvised step joins the queue under the dialog's own name, so with no other step
        // waiting it passes the check below.
        if (improvise)
            expect(dialog.objectName(), improvise);
        if (steps.empty() || steps.front().first != dialog.objectName())
            throw std::runtime_error("nobody expected " + name);
        // The step leaves the queue before it runs: a window it opens is answered by a nested
        // call, which must find the following step at the front.
        const auto step = std::move(steps.front().second);
        steps.pop_front();
        step(dialog);
        if (dialog.isVisible())
            throw std::runtime_error(name + " stayed open");
    } catch (const std::runtime_error& error) {
        reportFailure(error.what());
        // Closing the dialog lets the blocked code under test go on, so a failed step does not
        // hang the program.
        dialog.reject();
    }
    // Forgetting the dialog allows the same object to be answered again if it is shown another
    // time.
    beingAnswered.removeAll(&dialog);
}
