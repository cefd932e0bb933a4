#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

/// The picture shown at start. It never takes the keyboard, stays four seconds and until the main window is ready,
/// and lets its sound finish.
class TFSplash : public QWidget {
public:
    TFSplash();

    bool Pret = false;

    /// What its timer does, that long after the start.
    void Top(std::chrono::milliseconds ecoule);

private:
    void paintEvent(QPaintEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

    QElapsedTimer HeureDebut;
    QTimer Timer1{this};
};
