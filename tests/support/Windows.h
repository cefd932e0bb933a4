#pragma once

// Driving windows as a user would. A step that cannot be done throws, which fails the test.

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>

/// The control of a window with that object name.
template <class T = QWidget>
T& control(const QObject& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        throw std::runtime_error("no control " + name.toStdString() + " in " + window.objectName().toStdString());
    return *found;
}

/// Clicks a button, check box or radio button, which must be visible and enabled.
void click(const QWidget& window, const QString& name);

/// Replaces the text of an edit, a spin field or an editable list by typing.
void type(const QWidget& window, const QString& name, const QString& text);

/// Clicks the upper (steps > 0) or lower button of a spin field that many times.
void spin(const QWidget& window, const QString& name, int steps);

/// Picks an item of a drop-down list.
void pick(const QWidget& window, const QString& name, int index);

/// The text that an edit, a spin field or an editable list shows.
QString textOf(const QWidget& window, const QString& name);

/// The names of the controls that Tab visits in a window, in order, starting from the window itself; the edit of a
/// spin field or a list goes by the name of its control.
QStringList tabOrder(const QWidget& window);

/// Types each text in turn and clicks `button`: the dialog must stay open each time. The caller expects the messages.
void typeRefused(const QDialog& dialog, const QString& name, const QStringList& texts, const QString& button = "BT_OK");

/// Answers the modal windows that the code under test is about to open, in the order given.
///
///     User user;
///     user.expect("TFMesureRepet", [](QDialog& d) { type(d, "Ed_NbRepet", "2"); click(d, "BT_OK"); });
///
/// A window that a step opens in its turn, such as an error box, is expected after that step. A window nobody expects,
/// one that a step leaves open and a step that never runs all fail the test.
class User {
public:
    User();
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    User& expect(const QString& windowName, std::function<void(QDialog&)> step);
    /// Only clicks a button of the window.
    User& expect(const QString& windowName, const QString& button);
    /// A message box whose text contains `text`.
    User& expectMessage(const QString& text, const QString& button = "BT_OK");
    /// That many boxes for invalid input.
    User& expectRefusals(int count);
    /// An open or save dialog, answered with that path.
    User& expectFileDialog(const QString& windowName, const std::filesystem::path& path);

    /// When set, it answers every window in place of the expected steps.
    std::function<void(QDialog&)> improvise;

    /// How failures reach the test framework.
    static inline std::function<void(const std::string&)> reportFailure;

private:
    void look();
    void answer(QDialog& dialog);

    std::deque<std::pair<QString, std::function<void(QDialog&)>>> steps;
    QList<QPointer<QDialog>> beingAnswered;
    QTimer timer;
};
