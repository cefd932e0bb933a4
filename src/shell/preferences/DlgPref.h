#pragma once

#include <functional>

class cTextes;
class QWidget;
struct cConfig;

/// What the preferences ask of the rest of the program.
struct TServicesPreferences {
    /// Shows the score with the screen settings just stored.
    std::function<void()> Redessiner;
    /// Shows the print preview over a window. There is none when the preview itself opened the dialog: that then
    /// starts on the Printing page, and its Preview button closes it.
    std::function<void(QWidget* parent)> Apercu;
    std::function<void()> OuvrirPortail;
};

/// Shows the preferences; true when they closed with OK, which stores the changed pages in `configuration`.
/// Look, Preview and the buttons that save a preset store at once, and Cancel does not undo that.
bool DemanderPreferences(QWidget* parent, const cTextes& textes, cConfig& configuration,
                         const TServicesPreferences& services);
