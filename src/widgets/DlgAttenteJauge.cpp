/*
 * Runs a job on the calling thread while a small tooltip-style window shows its progress. The
 * window is shown first and a local event loop waits for its first paint or a timeout; then the
 * job gets a callback that moves the bar. Since no event loop turns during the job, each new step
 * of the bar is painted at once.
 */
#include "widgets/DlgAttenteJauge.h"

#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "widgets/uSablier.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {

// Reports that fall within the same step cost no repaint.
constexpr int NbPas = 28;
/// The work starts after this long even if the window never gets on the screen.
constexpr int AttenteMaxMs = 200;

class TFAttenteJauge : public QFrame {
public:
    TFAttenteJauge(QWidget* parent, const cTextes& textes) : QFrame(parent, Qt::ToolTip)
    {
        setObjectName("TFAttenteJauge");
        setFrameShape(StyledPanel);
        auto* Etat = new QLabel(textes.Traduire("MidiImp-OptimisationPlacementDoigts"));
        Etat->setObjectName("Etat");
        Etat->setTextFormat(Qt::PlainText);
        ProgressBar1->setObjectName("ProgressBar1");
        ProgressBar1->setRange(0, NbPas);
        ProgressBar1->setValue(0);
        ProgressBar1->setTextVisible(false);
        ProgressBar1->setMinimumWidth(280);

        auto* corps = new QVBoxLayout(this);
        corps->setContentsMargins(18, 14, 18, 16);
        corps->addWidget(Etat);
        corps->addWidget(ProgressBar1);
        adjustSize();
        move(screen()->availableGeometry().center() - rect().center());
    }

    /// Returns once the window is painted: only from then on can it be repainted without an event loop.
    void Montrer()
    {
        show();
        // When the paint ends the loop first, this later quit finds no running loop, or is dropped
        // together with the window.
        QTimer::singleShot(AttenteMaxMs, &attente, &QEventLoop::quit);
        attente.exec(QEventLoop::ExcludeUserInputEvents);
    }

    void Avancer(double part)
    {
        // With 28 steps, 0.5 gives 14 and 0.51 gives 14.28, so the second report leaves the bar
        // alone.
        if (const int pas = Arrondir(part * NbPas); pas != ProgressBar1->value()) {
            ProgressBar1->setValue(pas);
            ProgressBar1->repaint();
        }
    }

private:
    void paintEvent(QPaintEvent* evenement) override
    {
        QFrame::paintEvent(evenement);
        attente.quit();
    }

    // The layout makes it a child of the window, which then deletes it.
    QProgressBar* ProgressBar1 = new QProgressBar;
    QEventLoop attente;
};

} // namespace

void SousAttenteJauge(QWidget* parent, const cTextes& textes,
                      const std::function<void(const std::function<void(double)>&)>& travail)
{
    // Declared first, so destroyed last: the window goes before the busy cursor does, even if the
    // job throws.
    const cSablier sablier;
    TFAttenteJauge fenetre(parent, textes);
    fenetre.Montrer();
    travail([&](double part) { fenetre.Avancer(part); });
}
