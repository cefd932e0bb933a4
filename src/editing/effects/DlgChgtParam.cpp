/*
 * Lets the user tick which mix settings change at the cursor's beat and packs the ticked ones into
 * a `cTableMixEvent`. The constructor builds one grid row per setting, starting from the beat's
 * existing change where there is one and otherwise from the value in force. Ticking a box shows
 * its row through `MajVisibilite`, and `Valider` checks the tempo. Once the dialog is accepted,
 * `CreerEvenement` reads the rows back by rank, so the order in which they were added is shared
 * state between building and reading.
 */
#include "editing/effects/DlgChgtParam.h"

#include "score/model/uLimites.h"
#include "score/model/uPartition.h"
#include "settings/uRoutines.h"
#include "widgets/FW_Jauge.h"
#include "widgets/uChampNumerique.h"
#include "widgets/uDialogue.h"
#include "widgets/uPlace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

namespace {

// The transition list holds indexes 0 to 8, and an index is the stored transition itself, so
// raising this only lengthens the list.
constexpr int MaxTransition = 8;
/// Enough for the mouse to set each of the gauge's positions; the mixer's rows have only one pixel for each.
constexpr int PixelsParPosition = 3;

struct TModeleLigne {
    TReglageMix Reglage;
    const char* Nom;
    // Tested as a condition in `AjouterJauge`: any value but 0 is an index into the dialog's text
    // section.
    int Position; ///< of its caption; 0 when patches have none, and the name serves
};

// The rank in this table is also the rank in `jauges`, in `lignes` and in `Transitions`.
// Reordering the rows here without the event's array would give each transition to another
// setting.
constexpr TModeleLigne LignesJauges[] = {
    {TReglageMix::Volume, "Volume", 4}, {TReglageMix::Pan, "Pan", 5},       {TReglageMix::Chorus, "Chorus", 6},
    {TReglageMix::Reverb, "Reverb", 7}, {TReglageMix::Phaser, "Phaser", 0}, {TReglageMix::Tremolo, "Tremolo", 0},
};

class TFChgtParam : public cDialogue {
public:
    TFChgtParam(QWidget* parent, const cTextes& textes, const cPartition& partition, const QStringList& instruments)
        : cDialogue(parent, textes, "TFChgtParam")
    {
        setWindowTitle(section[1]);
        grille->setHorizontalSpacing(16);
        grille->addWidget(Etiquette("Intro", section[2]), 0, 0, 1, -1);
        const TCanalMidi& canal = partition.CanalDe(partition.PisteEnCours());
        const cTableMixEvent& actuel = partition.AccordEnCours().TableMix.OuVide();

        AjouterInstrument(instruments, actuel.Instrument, canal.Instrument);
        AjouterTitres();
        // The gauges come first and the tempo after them. `CreerEvenement` tells them apart by
        // rank, and `Valider` takes the last row to be the tempo.
        for (const TModeleLigne& modele : LignesJauges)
            AjouterJauge(modele, actuel, canal);
        AjouterTempo(actuel, partition.Tempo);

        auto* BT_Clear = Bouton("BT_Clear", Commun[TexteEffacer]);
        connect(BT_Clear, &QPushButton::clicked, this, [this] {
            // Each box that was ticked emits `toggled`, so the rows hide themselves through
            // `MajVisibilite`. The dialog stays open, and accepting it then gives an event with no
            // change set.
            for (QCheckBox* coche : findChildren<QCheckBox*>())
                coche->setChecked(false);
        });
        BT_OK = BoutonAccepter("BT_OK", Commun[TexteOK]);
        BT_Annuler = BoutonAnnuler("BT_Annuler", Commun[TexteAnnuler]);
        Disposer(grille, TAide::ChangementMixage, {BT_OK, BT_Annuler}, {BT_Clear});
        Raccourcis({BT_OK, BT_Annuler, BT_Clear});
        PremierFocus(CB_Instrument);
        // The boxes got their first state before they were connected, so nothing has hidden the
        // unticked rows yet. It has to come after every row is built, because it reads them all.
        MajVisibilite();
    }

    std::optional<cTableMixEvent> Demander() { return Executer() ? std::optional(CreerEvenement()) : std::nullopt; }

private:
    /// A value that can change little by little.
    struct TLigne {
        QCheckBox* Coche = nullptr;
        QWidget* Valeur = nullptr;
        QComboBox* Transition = nullptr;
    };

    QCheckBox* CreerCoche(const QString& nom, const QString& libelle, int valeur)
    {
        auto* coche = Creer<QCheckBox>("CB_" + nom, libelle);
        // Ticked before the connection is made: `MajVisibilite` uses `L_Instrument`, which is
        // still null while the first box is being created.
        coche->setChecked(valeur != Inchange);
        connect(coche, &QCheckBox::toggled, this, &TFChgtParam::MajVisibilite);
        // `rowCount()` is the first free row, so each box opens a new one. The callers then place
        // their other widgets at `rowCount() - 1`, which is the same row as long as nothing else
        // is added in between.
        grille->addWidget(coche, grille->rowCount(), 0);
        return coche;
    }

    void AjouterInstrument(const QStringList& instruments, int change, int enCours)
    {
        CB_Instrument = CreerCoche("Instrument", section[3], change);
        L_Instrument = Creer<QComboBox>("L_Instrument");
        L_Instrument->addItems(instruments);
        // A short list of names must not make the programs past its end impossible to keep.
        for (int programme = L_Instrument->count(); programme <= MaxValeurMidi; ++programme)
            L_Instrument->addItem(QString::number(programme));
        // The beat's own change wins over the channel's instrument. The clamp keeps the index
        // within the list that was just filled.
        L_Instrument->setCurrentIndex(std::clamp(change != Inchange ? change : enCours, 0, MaxValeurMidi));
        GarderLaPlace(L_Instrument);
        grille->addWidget(L_Instrument, grille->rowCount() - 1, 1, 1, 2);
    }

    void AjouterTitres()
    {
        const int rang = grille->rowCount();
        int colonne = 0;
        for (QLabel* titre : titres) {
            GarderLaPlace(titre);
            // The pre-increment puts the titles in columns 1 and 2, above the values and the
            // transitions, and leaves column 0 to the boxes.
            grille->addWidget(titre, rang, ++colonne);
        }
    }

    void AjouterJauge(const TModeleLigne& modele, const cTableMixEvent& actuel, const TCanalMidi& canal)
    {
        const int change = actuel[modele.Reglage];
        QCheckBox* coche = CreerCoche(modele.Nom, modele.Position ? section[modele.Position] : modele.Nom, change);
        auto* jauge = Creer<TFW_Jauge>(QString("J_") + modele.Nom);
        jauge->SetPixelsParPosition(PixelsParPosition);
        if (modele.Reglage == TReglageMix::Pan)
            jauge->SetMinValue(TFW_Jauge::MinBalance);
        // An unticked gauge starts at the channel's present value, so ticking its box proposes
        // what is already in force.
        jauge->DefinirValeur(change != Inchange ? change : canal[modele.Reglage]);
        jauges.push_back(jauge);
        CompleterLigne(modele.Nom, coche, jauge, actuel.Transition(modele.Reglage));
    }

    void AjouterTempo(const cTableMixEvent& actuel, int enCours)
    {
        QCheckBox* coche = CreerCoche("Tempo", section[8], actuel.Tempo);
        J_Tempo = Creer<cChampNumerique>("J_Tempo", 1, MaxTempo, 3);
        J_Tempo->BornerAuClic();
        J_Tempo->DefinirValeur(actuel.Tempo != Inchange ? actuel.Tempo : enCours);
        CompleterLigne("Tempo", coche, J_Tempo, actuel.TransitionTempo());
    }

    void CompleterLigne(const QString& nom, QCheckBox* coche, QWidget* valeur, int transition)
    {
        auto* liste = Creer<QComboBox>("L_" + nom);
        liste->addItems({section[9], section[10]});
        for (int temps = 2; temps <= MaxTransition; ++temps)
            liste->addItem(RemplacerTexte(section[11], "%s", QString::number(temps)));
        // An unticked row starts at index 0. A stored transition longer than the list is shown as
        // its last entry: 12 becomes 8, and 8 is what gets written back if the user accepts.
        liste->setCurrentIndex(coche->isChecked() ? std::min(transition, MaxTransition) : 0);
        GarderLaPlace(valeur);
        GarderLaPlace(liste);
        const int rang = grille->rowCount() - 1;
        grille->addWidget(valeur, rang, 1, Qt::AlignLeft);
        grille->addWidget(liste, rang, 2);
        lignes.push_back({coche, valeur, liste});
    }

    void MajVisibilite()
    {
        L_Instrument->setVisible(CB_Instrument->isChecked());
        bool uneCochee = false;
        // The instrument is not among `lignes` because it has no transition. When it alone is
        // ticked, both column titles stay hidden.
        for (const TLigne& ligne : lignes) {
            ligne.Valeur->setVisible(ligne.Coche->isChecked());
            ligne.Transition->setVisible(ligne.Coche->isChecked());
            uneCochee |= ligne.Coche->isChecked();
        }
        for (QLabel* titre : titres)
            titre->setVisible(uneCochee);
    }

    bool Valider() override
    {
        // An empty field gives an empty optional, which compares below any number and so is
        // refused like 0. The tempo is checked even when its box is not ticked.
        if (J_Tempo->Valeur() >= 1)
            return true;
        // The user can only mend a field that shows.
        lignes.back().Coche->setChecked(true);
        return Refuser(J_Tempo);
    }

    cTableMixEvent CreerEvenement() const
    {
        // Rows left unticked are skipped, so their settings keep what a new event holds by
        // default.
        cTableMixEvent evenement;
        if (CB_Instrument->isChecked())
            evenement.Instrument = L_Instrument->currentIndex();
        for (std::size_t rang = 0; rang < lignes.size(); ++rang) {
            if (!lignes[rang].Coche->isChecked())
                continue;
            evenement.Transitions[rang] = static_cast<std::uint8_t>(lignes[rang].Transition->currentIndex());
            // Ranks below `jauges.size()` are gauges, and the one rank left is the tempo. With the
            // six gauges of the table, ranks 0 to 5 go through `LignesJauges` and rank 6 goes to
            // `Tempo`.
            if (rang < jauges.size())
                evenement[LignesJauges[rang].Reglage] = jauges[rang]->Valeur();
            else
                evenement.Tempo = J_Tempo->Valeur().value_or(Inchange);
        }
        return evenement;
    }

    // Members are initialised in the order they are declared, and `titres` reads its captions from
    // here, so this must stay above it.
    const cSection section = Section("DLG_MIX_000");
    QGridLayout* grille = new QGridLayout;
    std::array<QLabel*, 2> titres{Etiquette("Lab_NewValue", section[12]), Etiquette("Lab_Transition", section[13])};
    QCheckBox* CB_Instrument = nullptr;
    QComboBox* L_Instrument = nullptr;
    std::vector<TLigne> lignes; ///< in the order of `cTableMixEvent::Transitions`
    std::vector<TFW_Jauge*> jauges;
    cChampNumerique* J_Tempo = nullptr;
};

} // namespace

std::optional<cTableMixEvent> DemanderChangementMixage(QWidget* parent, const cTextes& textes,
                                                       const cPartition& partition, const QStringList& instruments)
{
    return TFChgtParam(parent, textes, partition, instruments).Demander();
}
