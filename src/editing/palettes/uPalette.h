#pragma once

#include <QWidget>

/// A small modeless window that floats above the main one and writes at the cursor. Closing it deletes it.
class cPalette : public QWidget {
    Q_OBJECT

public:
    /// Shows or hides it; the keyboard stays with the main window.
    void Montrer(bool visible);

signals:
    /// The beat under the cursor changed, and wants to be heard.
    void NoteSaisie();
    void Fermee();

protected:
    cPalette(QWidget* fenetre, const char* nom);

    void closeEvent(QCloseEvent* evenement) override;
};
