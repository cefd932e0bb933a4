#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QToolButton>

/// What the score view and the overview have in common: two scroll bars, the toggle between them that keeps the
/// current bar in sight, and the wheel. No part of it ever takes the keyboard.
class cVueDefilante : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// Down at start. The shell gives it its hint.
    QToolButton& BoutonGarderVisible() const { return *bouton; }

    /// Scrolls down by that many rows, or up.
    void Defiler(int pas);
    /// One row for each notch, for the wheel turned here or over a neighbour that scrolls with this view.
    void Molette(QWheelEvent& evenement);

protected:
    /// The object names of the parts.
    struct TNoms {
        const char* Zone;
        const char* BarreH;
        const char* BarreV;
        const char* Bouton;
    };

    cVueDefilante(const TNoms& noms, QWidget* parent);

    /// Runs `SuivreCurseur` while the toggle is down.
    void GarderCurseurVisible();
    virtual void SuivreCurseur() = 0;

    /// A bar with nowhere to go is disabled.
    static void Regler(QScrollBar* barre, int maximum, int grandPas);

    void wheelEvent(QWheelEvent* evenement) override { Molette(*evenement); }
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QToolButton* bouton;
    int resteMolette = 0; ///< a touch pad sends fractions of a notch
};
