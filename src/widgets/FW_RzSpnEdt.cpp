/*
 * Edits a whole number by typing, buttons, keys or wheel. Every step goes through `Avancer`, which
 * reads the text, bounds the new value, writes it back and signals the direction. Typed text is
 * left alone until the focus goes, and is then corrected before `OnExit`. `Termine` signals that
 * the user is done: on Enter or Escape, or after a button press that brought the focus by itself.
 */
#include "widgets/FW_RzSpnEdt.h"

#include "widgets/uIcones.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

constexpr int ButtonWidth = 15;
constexpr int PageSize = 10;
constexpr int InitialDelay = 400;
constexpr int Delay = 100;

} // namespace

TFW_RzSpinEdit::TFW_RzSpinEdit(int min, int max, int valeur) : min(min), max(max)
{
    // Nine characters leave room for a step without overflow.
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9+-]{0,9}"), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buttons lie over the edit, so the text must keep clear of them.
    setTextMargins(0, 0, ButtonWidth + 2, 0);
    setFixedWidth(fontMetrics().horizontalAdvance("0000") + ButtonWidth + 8);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(1, 1, 1, 1);
    colonne->setSpacing(0);
    colonne->addWidget(CreerBouton("BT_Up", "Fleche_Haut", 1), 1, Qt::AlignRight);
    colonne->addWidget(CreerBouton("BT_Down", "Fleche_Bas", -1), 1, Qt::AlignRight);
    SetValue(valeur);
}

// Text such as "" or "1-2" passes the validator without being a number, and counts as the minimum.
// A number is returned as typed, even out of bounds.
int TFW_RzSpinEdit::Value() const
{
    bool nombre = false;
    const int valeur = text().toInt(&nombre);
    return nombre ? valeur : min;
}

void TFW_RzSpinEdit::SetValue(int valeur)
{
    setText(QString::number(Borner(valeur)));
}

QToolButton* TFW_RzSpinEdit::CreerBouton(const char* nom, const char* icone, int sens)
{
    auto* bouton = new QToolButton;
    bouton->setObjectName(nom);
    bouton->setIcon(IconeGlyphe(icone));
    bouton->setIconSize({8, 8});
    // Half the height inside the one-pixel margins: a hint of 24 gives 11 for each button.
    bouton->setFixedSize(ButtonWidth, (sizeHint().height() - 2) / 2);
    bouton->setCursor(Qt::ArrowCursor);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setAutoRepeat(true);
    bouton->setAutoRepeatDelay(InitialDelay);
    bouton->setAutoRepeatInterval(Delay);
    // Auto-repeat emits `clicked` again and again, so holding the button keeps stepping.
    connect(bouton, &QToolButton::clicked, this, [this, sens] { Avancer(sens); });
    // A press on a button brings the focus to the box, which the user did not ask for.
    connect(bouton, &QToolButton::pressed, this, [this] { rendreLeClavier = std::exchange(prisParLaSouris, false); });
    connect(bouton, &QToolButton::released, this, [this] {
        // Reading the flag also clears it, so `Termine` goes out at most once for a press,
        // although auto-repeat emits `released` too.
        if (std::exchange(rendreLeClavier, false))
            emit Termine();
    });
    return bouton;
}

void TFW_RzSpinEdit::Avancer(int pas)
{
    if (isReadOnly()) {
        QApplication::beep();
        return;
    }
    SetValue(Value() + pas);
    // Gives the direction alone, even for a page of ten, and is sent even when the value was
    // already at its bound.
    emit OnButtonClick(pas > 0 ? 1 : -1);
}

void TFW_RzSpinEdit::keyPressEvent(QKeyEvent* evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Up: Avancer(1); break;
    case Qt::Key_Down: Avancer(-1); break;
    case Qt::Key_PageUp: Avancer(PageSize); break;
    case Qt::Key_PageDown: Avancer(-PageSize); break;
    // These keys do not reach the base class, so they neither press a dialog's default button nor
    // close it.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: emit Termine(); break;
    default: QLineEdit::keyPressEvent(evenement);
    }
}

void TFW_RzSpinEdit::wheelEvent(QWheelEvent* evenement)
{
    // Fine wheels send parts of a step of 120. Three turns of 50 add up to 150: one step is taken
    // and 30 is kept for the next turn.
    molette += evenement->angleDelta().y();
    const int crans = molette / QWheelEvent::DefaultDeltasPerStep;
    molette %= QWheelEvent::DefaultDeltasPerStep;
    if (crans != 0)
        Avancer(evenement->modifiers().testFlag(Qt::ControlModifier) ? crans * PageSize : crans);
    // Accepted even without a full step, so that nothing behind the box scrolls.
    evenement->accept();
}

void TFW_RzSpinEdit::mousePressEvent(QMouseEvent* evenement)
{
    // A click in the text gives the focus first and then comes here, which clears the mark. A
    // press on a button does not come here, so its handler still finds the mark.
    prisParLaSouris = false;
    QLineEdit::mousePressEvent(evenement);
}

void TFW_RzSpinEdit::focusInEvent(QFocusEvent* evenement)
{
    QLineEdit::focusInEvent(evenement);
    prisParLaSouris = evenement->reason() == Qt::MouseFocusReason;
    // Queued, or the click that brings the focus would drop the selection at once.
    if (evenement->reason() == Qt::MouseFocusReason)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The focus may have moved on before this queued call runs.
                if (hasFocus())
                    selectAll();
            },
            Qt::QueuedConnection);
    else
        selectAll();
}

void TFW_RzSpinEdit::focusOutEvent(QFocusEvent* evenement)
{
    QLineEdit::focusOutEvent(evenement);
    // Behind a menu or another program, the typing is only interrupted.
    if (evenement->reason() == Qt::PopupFocusReason || !QApplication::focusWidget())
        return;
    // With a maximum of 100, a typed 250 becomes 100 here, so receivers of `OnExit` read a value
    // within bounds.
    if (Borner(Value()) != text().toInt())
        SetValue(Value());
    emit OnExit();
}
