#pragma once

// The keys of the score that are no action's shortcut.

class QKeyEvent;
class QWidget;
class TMainForm;

/// Does what the key does in the score. A palette passes its keys on to this.
void FormKeyDown(TMainForm& fenetre, const QKeyEvent& touche);

/// The unseen control that holds the keyboard for the score. A click on anything in the window that takes no keys
/// of its own gives it the focus.
QWidget* CreerRecepteurClavier(TMainForm& fenetre);
