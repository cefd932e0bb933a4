#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

/// The pace of a held button. It waits 300 ms before each of its first `NbPasLents` steps, then `Rapide` ms; from the
/// twelfth step on `TresRapide` ms; from the thirtieth on, a step is worth `GrandPas` units.
struct TCadence {
    int Rapide = 100;
    int TresRapide = 50;
    int GrandPas = 3;
    int NbPasLents = 2;
};

/// A steady pace that never speeds up.
constexpr TCadence CadenceReguliere{130, 130, 1};

/// A pair of small buttons, `BT_Up` and `BT_Down`, that repeat while held.
class cBoutonsRepetition : public QWidget {
    Q_OBJECT

public:
    explicit cBoutonsRepetition(TCadence cadence = {});

    /// Makes Up, Down and the numeric pad's "+" and "-" click the buttons while `champ` has the focus.
    void SuivreTouches(QWidget* champ);

signals:
    /// A click, or its key: +1 or -1.
    void Clic(int sens);
    /// A step of a held button.
    void Repetition(int pas);

private:
    QToolButton* CreerBouton(const char* nom, const char* icone, int sens);
    void Top();
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    TCadence cadence;
    QTimer minuterie{this};
    int compteurRepetition = 0;
    int pasRepetition = 0;
};

/// The spin field of the dialogs: an edit that takes digits, with repeating buttons. The buttons keep within the
/// range; what is typed is the dialog's to check.
class cChampNumerique : public QWidget {
    Q_OBJECT

public:
    cChampNumerique(int min, int max, int nbChiffres, TCadence cadence = {});

    /// None when the text is no whole number.
    std::optional<int> Valeur() const;
    void DefinirValeur(int valeur);
    /// The text is a number within the range.
    bool DansLesBornes() const;

    /// A click then brings a value typed out of range back into it at once, and selects the text.
    void BornerAuClic() { bornerAuClic = true; }

    QLineEdit* Saisie() const { return saisie; }

signals:
    /// The user typed or stepped.
    void Change();

private:
    void Cliquer(int sens);
    void Avancer(int valeur);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    QLineEdit* saisie;
    int min;
    int max;
    int nbChiffres;
    bool bornerAuClic = false;
};
