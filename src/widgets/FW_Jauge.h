#pragma once

#include <QTimer>
#include <QWidget>

/// Steps a value while a mouse button is held on it: upwards in the upper half of the control, downwards in the lower
/// half, once at once and then faster and faster.
class cPasRepetes : public QObject {
    Q_OBJECT

public:
    cPasRepetes();

    void Commencer(int y);
    void Suivre(int y);
    void Arreter() { minuterie.stop(); }

signals:
    /// +1 or -1.
    void Pas(int sens);

private:
    void TimerRepetition();

    QTimer minuterie{this};
    int sens = 1;
};

/// The gauge of a volume, a pan or a channel effect: a slider, or only its number. It has three positions for each
/// value of the score, so that the thumb glides. Its background is its parent's.
class TFW_Jauge : public QWidget {
    Q_OBJECT

public:
    static constexpr int PositionsParValeur = 3;
    static constexpr int PositionMax = 48;
    /// The `MinValue` of a pan gauge, which then reads -8 to 8.
    static constexpr int MinBalance = -24;
    static constexpr int LargeurCurseur = 15;

    explicit TFW_Jauge(QWidget* parent = nullptr);

    int Position() const { return position; }
    void SetPosition(int nouvelle);

    /// The position as the score counts, 0 to 16.
    int Valeur() const { return VersValeur(position); }
    void DefinirValeur(int valeur) { SetPosition(valeur * PositionsParValeur); }
    static int VersValeur(int position);

    /// Added to the position for the number on the thumb only.
    void SetMinValue(int valeur);
    void SetExtendedView(bool large);
    /// How far the thumb goes for one position: one pixel in the mixer's rows, more where a gauge has the room, so
    /// that the mouse can set any position.
    void SetPixelsParPosition(int pixels);
    static int Largeur(bool large, int pixelsParPosition = 1)
    {
        return large ? PositionMax * pixelsParPosition + LargeurCurseur + 4 : 21;
    }

    /// The number that the gauge shows.
    int NombreAffiche() const { return VersValeur(extendedView ? position + minValue : position); }

signals:
    /// The position changed, by the user's hand or the program's.
    void OnChange(int position);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    /// The position whose thumb is centred at x.
    int PositionEn(int x) const;
    void DessinerRainure(QPainter& peintre) const;
    void DessinerCurseur(QPainter& peintre) const;
    void Relacher();

    int position = 39;
    int minValue = 0;
    int pixelsParPosition = 1;
    bool extendedView = true;
    bool glisse = false;
    cPasRepetes repetition;
};
