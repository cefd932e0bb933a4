/*
 * Creates MaxCordes rows once, then shows or hides them as the number of strings changes; Corde()
 * maps a row to its string so that the lowest stays at the bottom. Definir and the tuning buttons
 * both write `accordage` and redraw from it, but only the buttons emit Change. Listening has one
 * state, RangEcoute: it sets the toggles and runs a timer that emits Jouer again and again with
 * the notes of the moment, until the toggle is released and Arreter is emitted.
 */
#include "editing/tracks/uEditeurAccordage.h"

#include "platform/Text.h"
#include "score/chords/uNotesAccord.h"
#include "widgets/uChampNumerique.h"
#include "widgets/uIcones.h"
#include "widgets/uPlace.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

/// In place of a row: every string.
constexpr int TousLesRangs = 0;
constexpr int MaxNoteCorde = 119;
constexpr TCadence CadenceAccordage{200, 150, 2};
// 60,000 / 120 = 500 ms for a quarter note.
constexpr int MsParNoire = 60'000 / TempoEcoute;

/// The note with its octave counted from MIDI note 0: "E3" for the low string of a guitar.
QString NomNoteEtOctave(int hauteur)
{
    // Whole division gives the octave: 40 / 12 = 3, and 64 / 12 = 5.
    return platform::fromWindows1252(NomNote(hauteur, true)) + QString::number(hauteur / NbClassesHauteur);
}

/// A string, thicker towards the bass.
QWidget* CreerImageCorde(int rang)
{
    auto* corde = new QFrame;
    corde->setFrameStyle(QFrame::HLine | QFrame::Plain);
    // Rows 1 and 2 give 1 pixel, 3 and 4 give 2, 5 and 6 give 3, and row 7 gives 4. The width goes
    // with the row, so the bottom string looks the same whatever the count.
    corde->setLineWidth((rang + 1) / 2);
    corde->setForegroundRole(QPalette::Dark);
    corde->setMinimumSize(120, corde->lineWidth());
    return corde;
}

} // namespace

cEditeurAccordage::cEditeurAccordage(const QString& titre) : QGroupBox(titre)
{
    // The grid must be installed before the loop, since CreerRang finds it through layout().
    auto* grille = new QGridLayout(this);
    grille->setVerticalSpacing(2);
    grille->setHorizontalSpacing(4);
    grille->setColumnStretch(2, 1);
    for (int rang = 1; rang <= MaxCordes; ++rang)
        CreerRang(rang);

    auto* Tout = new cBoutonsRepetition;
    Tout->setObjectName("Tout");
    connect(Tout, &cBoutonsRepetition::Clic, this, [this](int sens) { Accorder(TousLesRangs, sens); });
    EcouterTout = CreerEcoute("EcouterTout", TousLesRangs);
    auto* toutes = new QLabel;
    toutes->setPixmap(Icone("Toutes_Cordes").pixmap(24, 24));
    auto* ensemble = new QHBoxLayout;
    ensemble->setContentsMargins(14, 0, 0, 0);
    ensemble->addWidget(toutes);
    ensemble->addWidget(Tout);
    ensemble->addWidget(EcouterTout);
    grille->addLayout(ensemble, 1, 4, MaxCordes, 1, Qt::AlignVCenter);

    TimerEcouter.setObjectName("TimerEcouter");
    connect(&TimerEcouter, &QTimer::timeout, this, &cEditeurAccordage::EcouterCordes);
}

void cEditeurAccordage::CreerRang(int rang)
{
    auto* note = new QLineEdit;
    note->setObjectName(QString("NoteCorde%1").arg(rang));
    note->setReadOnly(true);
    note->setFixedWidth(fontMetrics().horizontalAdvance("00000") + 12);
    auto* boutons = new cBoutonsRepetition(CadenceAccordage);
    boutons->setObjectName(QString("BT_C%1").arg(rang));
    boutons->SuivreTouches(note);
    // Captures the row and not the string, because the string that a row shows changes with
    // nbCordes.
    const auto accorder = [this, rang](int demiTons) { Accorder(rang, demiTons); };
    connect(boutons, &cBoutonsRepetition::Clic, this, accorder);
    connect(boutons, &cBoutonsRepetition::Repetition, this, accorder);
    QToolButton* ecouter = CreerEcoute(QString("Ecouter%1").arg(rang), rang);

    // The order of Controles is the order of the columns, 0 to 3; the string image falls in column
    // 2, the one that stretches.
    rangs[rang] = {note, ecouter, {note, boutons, CreerImageCorde(rang), ecouter}};
    int colonne = 0;
    for (QWidget* controle : rangs[rang].Controles) {
        GarderLaPlace(controle);
        static_cast<QGridLayout*>(layout())->addWidget(controle, rang, colonne++);
    }
}

QToolButton* cEditeurAccordage::CreerEcoute(const QString& nom, int rang)
{
    auto* bouton = new QToolButton;
    bouton->setObjectName(nom);
    bouton->setIcon(Icone("Ecouter"));
    bouton->setCheckable(true);
    bouton->setFocusPolicy(rang == TousLesRangs ? Qt::TabFocus : Qt::NoFocus);
    // setChecked does not send `clicked`, so Ecouter can set the toggles without being called
    // back. Clicking the toggle that is down gives `false`, which ends the listening.
    connect(bouton, &QToolButton::clicked, this,
            [this, rang](bool enfonce) { Ecouter(enfonce ? std::optional(rang) : std::nullopt); });
    return bouton;
}

void cEditeurAccordage::Definir(int nouveauNbCordes, const TNotesCordes& notes)
{
    nbCordes = nouveauNbCordes;
    accordage = notes;
    // An empty optional compares less than 0, so RangEcoute is dereferenced only when it holds a
    // row. With seven rows, going from six strings to five turns row 2 from string 1 into string
    // 0: it disappears, and its sound must stop. Corde() needs the new nbCordes, set above.
    if (RangEcoute > TousLesRangs && Corde(*RangEcoute) < 1)
        ArreterEcoute();
    AfficherAccordage();
}

std::vector<int> cEditeurAccordage::Cordes(int rang) const
{
    if (rang != TousLesRangs)
        return {Corde(rang)};
    std::vector<int> cordes;
    for (int corde = nbCordes; corde >= 1; --corde)
        cordes.push_back(corde);
    return cordes;
}

void cEditeurAccordage::Accorder(int rang, int demiTons)
{
    // Each string is clamped by itself, so at a limit the intervals shrink: 119 and 114 raised by
    // one become 119 and 115.
    for (const int corde : Cordes(rang))
        accordage[corde] = std::clamp(accordage[corde] + demiTons, 0, MaxNoteCorde);
    AfficherAccordage();
    emit Change();
}

void cEditeurAccordage::AfficherAccordage()
{
    for (int rang = 1; rang <= MaxCordes; ++rang) {
        // With six strings out of seven, row 1 gives string 0 and is hidden, and row 2 shows
        // string 1.
        const bool existe = Corde(rang) >= 1;
        for (QWidget* controle : rangs[rang].Controles)
            controle->setVisible(existe);
        if (existe)
            rangs[rang].Note->setText(NomNoteEtOctave(accordage[Corde(rang)]));
    }
}

void cEditeurAccordage::ArreterEcoute()
{
    // Without this test, Arreter would be emitted even when nothing is being listened to.
    if (RangEcoute)
        Ecouter(std::nullopt);
}

// An empty optional equals no number, so passing none releases all the toggles, and passing a row
// releases the others. Moving from one row to another emits Jouer without an Arreter between them.
void cEditeurAccordage::Ecouter(std::optional<int> rang)
{
    RangEcoute = rang;
    EcouterTout->setChecked(rang == TousLesRangs);
    for (int autre = 1; autre <= MaxCordes; ++autre)
        rangs[autre].Ecouter->setChecked(rang == autre);
    if (rang) {
        EcouterCordes();
    } else {
        TimerEcouter.stop();
        emit Arreter();
    }
}

// Runs at once from Ecouter, then at each timeout. It rereads the notes and restarts the timer, so
// tuning while listening is heard at the next round. Six strings repeat every (6 + 1) * 500 = 3500
// ms, a single one every 4 * 500 = 2000 ms.
void cEditeurAccordage::EcouterCordes()
{
    const int rang = RangEcoute.value_or(TousLesRangs);
    std::vector<int> hauteurs;
    for (const int corde : Cordes(rang))
        hauteurs.push_back(accordage[corde]);
    // One string rings for a whole note; all of them are followed by a quarter note's pause.
    TimerEcouter.start((rang == TousLesRangs ? nbCordes + 1 : 4) * MsParNoire);
    emit Jouer(hauteurs);
}
