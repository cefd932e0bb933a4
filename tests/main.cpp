#include "support/Windows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

/// The font configuration, the message bus and the embedded browser's engine keep memory until the process ends;
/// that is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6WebEngineCore\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Qt's worker threads, and the OpenMP threads that load the sound font, hand their objects over with locks inside
/// libraries built without ThreadSanitizer, which cannot see them: what those libraries race on is not ours to mend.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libQt6Core.so\nrace:libQt6Gui.so\nrace:libgomp.so\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    // No test needs a display, a sound card or the user's own folders.
    const QTemporaryDir home;
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    // The embedded browser refuses its sandbox as root, and has no graphics card here.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");

    User::reportFailure = [](const std::string& message) { ADD_FAILURE() << message; };

    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
