// The main window's link to the playback engine.

#include "midi/engine/uMidi.h"
#include "settings/uConfig.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "shell/Main.h"
#include "shell/window/uBarresOutils.h"
#include "shell/window/uEtatActions.h"
#include "widgets/DlgMyMsg.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

void TMainForm::BrancherLecture()
{
    midi->Observer(this);
    Action(TAction::Lecture_Metronome)->setChecked(Configuration.Metronome);
    Action(TAction::Lecture_CountDown)->setChecked(Configuration.CountDown);
    Action(TAction::Lecture_JouerPendantSaisie)->setChecked(Configuration.JouerPendantSaisie);

    // Another program may want the devices.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState etat) {
        if (etat != Qt::ApplicationActive && !EnLecture())
            midi->FermerPorts();
    });
}

bool TMainForm::EnLecture() const
{
    return midi->EnLecture();
}

void TMainForm::ArreterLecture()
{
    if (EnLecture())
        midi->Arreter();
}

void TMainForm::JouerAccord()
{
    midi->JouerAccord();
}

void TMainForm::DeplacerEnLecture(const std::function<void()>& deplacement)
{
    const cPartition::cAvisGroupe groupe(PartitionCourante);
    midi->Suspendre();
    deplacement();
    midi->Reprendre();
}

void TMainForm::LectureChangee()
{
    barresOutils->SuivreLecture();
    ActiverEdition(*this, !EnLecture());
    AfficherTitre();
    // The cursor and its bar are drawn differently while the score plays.
    PartitionCourante.Signaler(TChangement::Curseur);
}

void TMainForm::TempoEffectifChange()
{
    AfficherTitre();
}

void TMainForm::PortInaccessible(const QString& peripherique)
{
    if (std::exchange(portSignale, true))
        return;
    // Later: the command that wanted the port may be halfway through a change that the views have not heard of.
    QTimer::singleShot(0, this, [this, peripherique] {
        QWidget* dialogue = QApplication::activeModalWidget();
        MsgErreur(dialogue ? dialogue : this, Textes,
                  RemplacerTexte(Textes.Traduire("Gene-FermerAutreLogMIDI1"), "%s", peripherique) + Paragraphe +
                      Textes.Traduire("Gene-FermerAutreLogMIDI2"));
        portSignale = false;
    });
}
