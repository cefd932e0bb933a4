/*
 * Builds the environment the shell tests share: a temporary folder holding copies of the program's
 * files, fixed settings, and a main window that is shown and active before the test body starts.
 * run and press throw when an action is disabled or a key is unknown, so a test cannot go on after
 * a step that did nothing.
 */
#include "shell/Editor.h"

#include "platform/Text.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace fs = std::filesystem;

namespace {

/// The built programs and the tests have no extension; what they read has one.
cConfig install(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(platform::toPath(QCoreApplication::applicationDirPath())))
        if (entry.is_regular_file() && entry.path().has_extension() && entry.path().extension() != ".ini")
            fs::copy(entry.path(), folder);
    fs::current_path(folder);

    cConfig config;
    config.RepertoireProg = folder;
    config.RepertoireCourant = folder;
    config.PatcheLangue = "English";
    config.PremMidiSetup = false;
    config.FWOnlinePeriod = TPeriodeRappel::Jamais;
    return config;
}

} // namespace

// Relies on the declaration order in the class: the temporary folder comes before its path, the
// settings and the sound, and the window last.
Editor::Editor()
    : folder(platform::toPath(temporary.path())), config(install(folder)),
      window(config, texts, std::unique_ptr<FakeMidi>(&sound))
{
    window.resize(1200, 700);
    window.show();
    activate();
}

Editor::~Editor()
{
    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when it is removed.
    fs::current_path(startingFolder);
}

void Editor::load(cPartition other)
{
    other.Enregistree();
    score.Remplacer(std::move(other));
}

void Editor::run(TAction action)
{
    if (!enabled(action))
        throw std::runtime_error(std::string(NomAction(action)) + " is disabled");
    window.Executer(action);
}

void Editor::press(const QString& keys)
{
    for (const QString& name : keys.split(' ')) {
        // The previous key may have opened a dialog that took the activation away.
        activate();
        const QKeyCombination key = QKeySequence(name)[0];
        if (key.key() == Qt::Key_unknown)
            throw std::runtime_error("no key " + name.toStdString());
        QTest::keyClick(window.focusWidget(), key.key(), key.keyboardModifiers());
    }
}

void Editor::activate()
{
    if (QApplication::activeWindow() == &window)
        return;
    window.activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }, 60'000))
        throw std::runtime_error("the main window does not become active");
}

bool Editor::enabled(TAction action) const
{
    return window.Action(action)->isEnabled();
}
