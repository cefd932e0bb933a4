/*
 * Turns key presses into cursor moves, page scrolling, playback commands and edits of the beat or
 * note. A child widget just outside the window's visible area holds the focus and hands its key
 * presses to FormKeyDown. That function reduces the modifiers to those that count, then takes the
 * first branch that fits: digits, then moves, then playback, with the editing keys last. Nothing
 * is kept between two keys: cursor, score and playback state are read from the window each time.
 */
#include "shell/window/uClavier.h"

#include "display/screen/uAffichage.h"
#include "shell/commands/uCommandesSaisie.h"
#include "shell/window/uBarresOutils.h"
#include "shell/window/uEtatActions.h"

#include <QKeyEvent>

namespace {

struct TDeplacement {
    QKeyCombination Touche;
    TCible Cible;
    TSens Sens;
};

// A row fits only when the modifiers match exactly: Home goes to the first beat, Ctrl+Home to the
// first bar, and Ctrl+Left fits no row.
constexpr TDeplacement Deplacements[] = {
    {Qt::Key_Up, TCible::Corde, TSens::Precedent},
    {Qt::Key_Down, TCible::Corde, TSens::Suivant},
    {Qt::Key_Home, TCible::Accord, TSens::Premier},
    {Qt::Key_Left, TCible::Accord, TSens::Precedent},
    {Qt::Key_Right, TCible::Accord, TSens::Suivant},
    {Qt::Key_End, TCible::Accord, TSens::Dernier},
    {Qt::ControlModifier | Qt::Key_Home, TCible::Mesure, TSens::Premier},
    {Qt::ControlModifier | Qt::Key_End, TCible::Mesure, TSens::Dernier},
};

/// The keys of the top row count as digits whatever the layout writes on them: a French keyboard needs no Shift.
std::optional<int> Chiffre(const QKeyEvent& touche)
{
    if (touche.key() >= Qt::Key_0 && touche.key() <= Qt::Key_9)
        return touche.key() - Qt::Key_0;
    constexpr quint32 CodeDuUn = 10; // on X11 and on Wayland
    // Reached only when the key itself gave no digit. Codes 10 to 18 give 1 to 9, and 19 gives (19
    // - 10 + 1) % 10 = 0, since the 0 key stands after the 9.
    if (const quint32 code = touche.nativeScanCode(); code >= CodeDuUn && code < CodeDuUn + 10)
        return static_cast<int>(code - CodeDuUn + 1) % 10;
    return std::nullopt;
}

/// The modifiers the user means: not the Shift that a sign needs on the main block.
Qt::KeyboardModifiers Modificateurs(const QKeyEvent& touche)
{
    // Signs such as + and * have key codes below Key_0. A + typed with Shift on the main block
    // thus comes out with no modifier, which the exact comparisons in FormKeyDown need; on the
    // keypad Shift is kept. The keypad flag itself is masked out either way.
    const bool signe = touche.key() < Qt::Key_0 && !touche.modifiers().testFlag(Qt::KeypadModifier);
    return touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | (signe ? Qt::NoModifier : Qt::ShiftModifier));
}

/// `pas` 1 is the next shorter value, -1 the next longer one.
void ChangerDeValeur(TMainForm& fenetre, TCibleDuree cible, int pas)
{
    const cPartition& partition = fenetre.PartitionCourante;
    const TDuree actuelle =
        cible == TCibleDuree::Note ? partition.NoteEnCours().Duree : partition.AccordEnCours().Duree;
    const auto voulue = static_cast<TDuree>(static_cast<int>(actuelle) + pas);
    // A step past either end does nothing: from QCroche, a `pas` of 1 falls outside the range and
    // no action is looked up.
    if (voulue >= TDuree::Ronde && voulue <= TDuree::QCroche)
        fenetre.Executer(ActionDuree(cible, voulue));
}

/// The keys that act on the beat, and on the note with Ctrl.
void ToucheDEdition(TMainForm& fenetre, int touche, bool ctrl)
{
    using enum TAction;
    const TCibleDuree cible = ctrl ? TCibleDuree::Note : TCibleDuree::Accord;
    switch (touche) {
    case Qt::Key_Plus: ChangerDeValeur(fenetre, cible, 1); break;
    case Qt::Key_Minus: ChangerDeValeur(fenetre, cible, -1); break;
    case Qt::Key_Asterisk:
    case Qt::Key_Period:
    case Qt::Key_Comma: fenetre.Executer(ctrl ? Duree_Note_Pointe : Duree_Accord_Pointe); break;
    case Qt::Key_Slash: fenetre.Executer(ctrl ? Duree_Note_XTuplet : ActionTriolet(fenetre)); break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (ctrl)
            fenetre.Executer(Beat_Delete);
        else
            EffacerNote(fenetre);
        // With or without Ctrl, Backspace goes on to the previous beat once the deletion is done.
        if (touche == Qt::Key_Backspace)
            fenetre.PartitionCourante.Deplacer(TCible::Accord, TSens::Precedent);
        break;
    default: break;
    }
}

class cRecepteurClavier : public QWidget {
public:
    explicit cRecepteurClavier(TMainForm& fenetre) : QWidget(&fenetre), fenetre(fenetre) {}

private:
    // FormKeyDown gets the event as const and cannot ignore it, so it stays accepted and does not
    // go up to the parent window, even when no branch fits.
    void keyPressEvent(QKeyEvent* touche) override { FormKeyDown(fenetre, *touche); }
    // Tab would lead into the tempo box, and leaving that changes the score.
    bool focusNextPrevChild(bool) override { return true; }

    TMainForm& fenetre;
};

} // namespace

void FormKeyDown(TMainForm& fenetre, const QKeyEvent& touche)
{
    const Qt::KeyboardModifiers modificateurs = Modificateurs(touche);
    const auto code = static_cast<Qt::Key>(touche.key());
    const auto* deplacement = std::ranges::find(Deplacements, modificateurs | code, &TDeplacement::Touche);

    // Digits must be tested first: on a French keyboard the 6 key of the top row writes a minus
    // sign, which would otherwise reach ToucheDEdition and lengthen the beat.
    if (const auto chiffre = Chiffre(touche))
        TaperChiffre(fenetre, *chiffre);
    else if (deplacement != std::end(Deplacements))
        fenetre.PartitionCourante.Deplacer(deplacement->Cible, deplacement->Sens);
    else if (code == Qt::Key_Return || code == Qt::Key_Enter)
        fenetre.PartitionCourante.Deplacer(TCible::Accord, TSens::Suivant);
    else if (code == Qt::Key_Escape || (code == Qt::Key_Space && fenetre.EnLecture()))
        fenetre.Executer(TAction::Lecture_Stop);
    else if (code == Qt::Key_Space)
        fenetre.Executer(fenetre.ActionLecture);
    else if (modificateurs == Qt::NoModifier && (code == Qt::Key_PageUp || code == Qt::Key_PageDown))
        fenetre.Affichage().Defiler(code == Qt::Key_PageDown ? 1 : -1);
    else if (modificateurs == (Qt::ControlModifier | Qt::ShiftModifier) && code == Qt::Key_Slash)
        fenetre.BarresOutils().Duree_Accord_XTupletType->click();
    else if (modificateurs == Qt::NoModifier || modificateurs == Qt::ControlModifier)
        ToucheDEdition(fenetre, code, modificateurs == Qt::ControlModifier);
}

QWidget* CreerRecepteurClavier(TMainForm& fenetre)
{
    auto* recepteur = new cRecepteurClavier(fenetre);
    recepteur->setObjectName("Edit_Invisible");
    // One pixel beyond the top left corner: out of sight, yet not hidden, because a hidden widget
    // cannot hold the focus.
    recepteur->setGeometry(-1, -1, 1, 1);
    recepteur->setFocusPolicy(Qt::StrongFocus);
    // Set before the proxy: once a widget has a focus proxy, Qt passes its focus policy on to it,
    // and the receiver would lose StrongFocus.
    fenetre.setFocusPolicy(Qt::ClickFocus);
    fenetre.setFocusProxy(recepteur);
    recepteur->setFocus();
    return recepteur;
}
