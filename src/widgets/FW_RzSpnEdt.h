#pragma once

#include <QLineEdit>

class QToolButton;

/// The tempo box: a number that can be typed, with two buttons inside its right edge that repeat while held.
/// Up, Down and the wheel step by one; Page Up, Page Down and the wheel with Ctrl by ten.
class TFW_RzSpinEdit : public QLineEdit {
    Q_OBJECT

public:
    TFW_RzSpinEdit(int min, int max, int valeur);

    /// What the text reads, which may be out of range while it is typed; the minimum when it is no number.
    int Value() const;
    /// Shows the nearest value within the range.
    void SetValue(int valeur);
    int Borner(int valeur) const { return std::clamp(valeur, min, max); }

signals:
    /// After every step, even one that a bound has held back: `sens` is 1 up, -1 down.
    void OnButtonClick(int sens);
    /// The focus has gone to another control; the text is within the range.
    void OnExit();
    /// Enter or Escape, or a step button pressed while the keyboard was elsewhere: the user has finished with the box.
    void Termine();

private:
    QToolButton* CreerBouton(const char* nom, const char* icone, int sens);
    void Avancer(int pas);
    void keyPressEvent(QKeyEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void focusInEvent(QFocusEvent* evenement) override;
    void focusOutEvent(QFocusEvent* evenement) override;

    int min;
    int max;
    int molette = 0;              ///< what a fine wheel has turned since its last whole notch
    bool prisParLaSouris = false; ///< the focus has just come with a mouse press
    bool rendreLeClavier = false; ///< that press was on a step button, not in the text
};
