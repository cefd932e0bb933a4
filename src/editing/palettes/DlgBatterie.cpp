/*
 * Shows the drum sounds in four columns and plays or writes the selected one. A line's row plus
 * `PremiereTouche` is its drum key, used alike for the label, the sound and the fret. `Jouer` only
 * emits a signal, while `Ecrire` changes the score, reports the note and activates the parent
 * window.
 */
#include "editing/palettes/DlgBatterie.h"

#include "platform/Fonts.h"
#include "score/model/uPartition.h"
#include "settings/uTextes.h"
#include "widgets/uAide.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>

namespace {

// The 61 names below follow on without gaps from this key, so they cover keys 27 to 87. Inserting
// or removing a name shifts the key of all those after it.
constexpr int PremiereTouche = 27;
constexpr int NbColonnes = 4;

// clang-format off
constexpr const char* Percussions[] = {
    "High Q", "Slap", "Scratch Push", "Scratch Pull", "Sticks", "Square Click", "Metronome Click", "Metronome Bell",
    "Acoustic Bass Drum", "Bass Drum 1", "Side Stick", "Acoustic Snare", "Hand Clap", "Electric Snare",
    "Low Floor Tom", "Closed Hi-Hat", "High Floor Tom", "Pedal Hi-Hat", "Low Tom", "Open Hi-Hat", "Low-Mid Tom",
    "Hi-Mid Tom", "Crash Cymbal 1", "High Tom", "Ride Cymbal 1", "Chinese Cymbal", "Ride Bell", "Tambourine",
    "Splash Cymbal", "Cowbell", "Crash Cymbal 2", "Vibraslap", "Ride Cymbal 2", "Hi Bongo", "Low Bongo",
    "Mute Hi Conga", "Open Hi Conga", "Low Conga", "High Timbale", "Low Timbale", "High Agogo", "Low Agogo", "Cabasa",
    "Maracas", "Short Whistle", "Long Whistle", "Short Guiro", "Long Guiro", "Claves", "Hi Wood Block",
    "Low Wood Block", "Mute Cuica", "Open Cuica", "Mute Triangle", "Open Triangle", "Shaker", "Jingle Bell",
    "Bell Tree", "Castinets", "Mute Surdo", "Open Surdo",
};
// clang-format on

/// Sizes the list so that it shows all its lines, in columns.
void MettreEnColonnes(QListWidget& liste)
{
    // All lines get the size of the widest one, which keeps the columns aligned.
    const QSize ligne(liste.sizeHintForColumn(0) + 6, liste.fontMetrics().height() + 1);
    for (int rang = 0; rang < liste.count(); ++rang)
        liste.item(rang)->setSizeHint(ligne);
    // Lines run downwards and wrap into a new column when the height is used up, so the fixed
    // height set below determines the number of columns.
    liste.setWrapping(true);
    liste.setFrameShape(QFrame::NoFrame);
    liste.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rounds up: 61 lines give (61 + 3) / 4 = 16 per column, with 13 in the last.
    const int nbLignes = (liste.count() + NbColonnes - 1) / NbColonnes;
    liste.setFixedSize(NbColonnes * ligne.width() + 2, nbLignes * ligne.height() + 2);
}

} // namespace

TFBatterie::TFBatterie(QWidget* fenetre, const cTextes& textes, cPartition& partition)
    : cPalette(fenetre, "TFBatterie"), textes(textes), partition(partition), Liste(new QListWidget(this))
{
    Liste->setObjectName("Liste");
    // Small, since the palette covers part of the score.
    Liste->setFont(platform::makeFont("MS Sans Serif", 8));
    // `count()` is read before the line is added: the first is 27, and the ninth, "Acoustic Bass
    // Drum", is 35.
    for (const char* nom : Percussions)
        Liste->addItem(QString("%1 - %2").arg(PremiereTouche + Liste->count()).arg(nom));
    MettreEnColonnes(*Liste);
    // Every line the user comes to sounds, by the mouse or by the arrow keys; so does the same line clicked again.
    connect(Liste, &QListWidget::itemSelectionChanged, this, [this] {
        // A mouse press can change the selection and also emits `pressed`; without this test one
        // click would play twice.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            Jouer();
    });
    connect(Liste, &QListWidget::pressed, this, &TFBatterie::Jouer);
    connect(Liste, &QListWidget::doubleClicked, this, &TFBatterie::Ecrire);

    setFixedSize(Liste->size());
    setFocusProxy(Liste);
    Traduire();
}

void TFBatterie::Traduire()
{
    setWindowTitle(textes.Traduire("Gene-Percussions"));
}

void TFBatterie::Jouer()
{
    // Without a current line the row is -1, which would give key 26.
    if (Liste->currentItem())
        emit JouerPercussion(PremiereTouche + Liste->currentRow());
}

void TFBatterie::Ecrire()
{
    if (!Liste->currentItem())
        return;
    partition.DefinirFrette(PremiereTouche + Liste->currentRow());
    emit NoteSaisie();
    // Lets the user go on typing in the score window after a note is written.
    parentWidget()->activateWindow();
}

void TFBatterie::keyPressEvent(QKeyEvent* touche)
{
    // The list holds the focus, so the keys that arrive here are those it leaves unhandled and Qt
    // passes on to its parent.
    switch (touche->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Jouer();
        Ecrire();
        break;
    case Qt::Key_Escape: close(); break;
    case Qt::Key_F1: AfficherAide(this, textes, TAide::Batterie); break;
    default: cPalette::keyPressEvent(touche);
    }
}
