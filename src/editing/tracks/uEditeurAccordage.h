#pragma once

#include "score/model/uPiste.h"

#include <QGroupBox>
#include <QTimer>

class QLineEdit;
class QToolButton;

/// Open strings are heard at this tempo, a quarter note apart.
constexpr int TempoEcoute = 120;

/// The strings of a track, one a row with the lowest at the bottom: their notes, the buttons that tune them, and the
/// toggles that sound one or all of them again and again.
class cEditeurAccordage : public QGroupBox {
    Q_OBJECT

public:
    explicit cEditeurAccordage(const QString& titre);

    int NbCordes() const { return nbCordes; }
    const TNotesCordes& Accordage() const { return accordage; }
    void Definir(int nouveauNbCordes, const TNotesCordes& notes);

    /// Releases the listen toggle that is down, if any.
    void ArreterEcoute();

signals:
    /// The user tuned a string.
    void Change();
    /// The notes to sound one after the other, capo aside.
    void Jouer(const std::vector<int>& hauteurs);
    void Arreter();

private:
    struct TRang {
        QLineEdit* Note = nullptr;
        QToolButton* Ecouter = nullptr;
        QList<QWidget*> Controles;
    };

    void CreerRang(int rang);
    QToolButton* CreerEcoute(const QString& nom, int rang);
    /// The string that a row shows; 0 or less when it is hidden.
    int Corde(int rang) const { return rang + nbCordes - MaxCordes; }
    /// The strings of a row, or all of them, from the lowest.
    std::vector<int> Cordes(int rang) const;
    void Accorder(int rang, int demiTons);
    void AfficherAccordage();
    void Ecouter(std::optional<int> rang);
    void EcouterCordes();

    int nbCordes = 0;
    TNotesCordes accordage;
    TTableau<TRang, MaxCordes> rangs;
    QToolButton* EcouterTout = nullptr;
    std::optional<int> RangEcoute;
    QTimer TimerEcouter{this};
};
