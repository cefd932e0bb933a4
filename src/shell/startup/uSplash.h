#pragma once

#include "platform/Wave.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <optional>

struct cConfig;

/// The picture shown at start. It never takes the keyboard, stays four seconds and until the main window is ready,
/// and lets its sound finish. It steps aside for any question asked meanwhile.
class TFSplash : public QWidget {
    Q_OBJECT

public:
    TFSplash();

    /// Starts the start-up sound that the settings choose; one that cannot be read is passed over.
    void JouerSon(const cConfig& configuration);

    bool Pret = false;

    /// What its timer does, that long after the start.
    void Top(std::chrono::milliseconds ecoule);

signals:
    /// Once, when it leaves the screen: a window that opens from now on is not hidden behind it.
    void Disparu();

private:
    void paintEvent(QPaintEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

    QElapsedTimer HeureDebut;
    QTimer Timer1{this};
    std::optional<platform::Wave> Wave1;
    bool disparu = false;
};
