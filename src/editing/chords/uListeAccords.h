#pragma once

#include "score/model/uDiagrammeAccord.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class cListeChoix;
class cSection;
class cTextes;

/// The picture of the chord under the pointer, which floats over the dialog beside a list.
class cPopupDiagramme : public QWidget {
public:
    cPopupDiagramme(QWidget* dialogue, bool avecNom);

    void AfficherPopupDiag(const TDiagrammeAccord& nouveau, QPoint coin);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool avecNom;
    TDiagrammeAccord diagramme;
};

/// Where the pop-up stands, from the line under the pointer.
enum class TCotePopup { Gauche, Droite, DroiteVersLeHaut };

/// What tells the chord dialog's three lists apart.
struct TGenreListe {
    const char* Nom;
    const char* SuffixeBoutons;
    int TexteTitre;
    int Capacite;
    TCotePopup CotePopup;
};

/// A list of chords with its five commands, which act on the chords at once.
class cListeAccords : public QWidget {
    Q_OBJECT

public:
    /// `enCours` gives the chord that Add and Update store.
    cListeAccords(const TGenreListe& genre, std::vector<TDiagrammeAccord>& accords, const cTextes& textes,
                  const cSection& section, cPopupDiagramme& popup, std::function<TDiagrammeAccord()> enCours);

signals:
    void Choisi(const TDiagrammeAccord& diagramme);
    /// The last chord was deleted.
    void Videe();

private:
    void Remplir(int choix);
    void Ajouter();
    void Supprimer();
    void Remplacer();
    void Deplacer(int sens);
    /// These show the error, and give none, when the line or the name is missing. An empty list has no error.
    std::optional<int> LigneChoisie(const char* cleErreur);
    std::optional<TDiagrammeAccord> AccordNomme();

    TDiagrammeAccord& Accord(int ligne) { return accords[static_cast<std::size_t>(ligne)]; }
    void Survoler(QPoint point);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    TGenreListe genre;
    std::vector<TDiagrammeAccord>& accords;
    const cTextes& textes;
    cPopupDiagramme& popup;
    std::function<TDiagrammeAccord()> enCours;
    cListeChoix* liste;
};
