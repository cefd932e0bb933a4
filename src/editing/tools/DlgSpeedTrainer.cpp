/*
 * Asks for a range of bars, a first and a last tempo and a tempo step, starting from the values
 * the caller proposes. The constructor creates the fields while it initialises the members, then
 * places them with their labels in a grid; Valider checks them, and Demander gathers them into a
 * TSpeedTrainer once the dialog is accepted.
 */
#include "editing/tools/DlgSpeedTrainer.h"

#include "editing/bars/uPlageMesures.h"
#include "score/model/uLimites.h"
#include "widgets/uDialogue.h"

#include <QGridLayout>

namespace {

constexpr int ChiffresTempo = 3;

class TFSpeedTrainer : public cDialogue {
public:
    TFSpeedTrainer(QWidget* parent, const cTextes& textes, int nbMesures, const TSpeedTrainer& propose)
        : cDialogue(parent, textes, "TFSpeedTrainer"), mesures(this, nbMesures, propose.Mesures),
          TempoDeb(Champ("TempoDeb", 1, propose.TempoDebut)), TempoFin(Champ("TempoFin", 1, propose.TempoFin)),
          Variation(Champ("Variation", 0, propose.Pas))
    {
        const cSection section = Section("DLG_ASS_ST_000");
        setWindowTitle(section[1]);
        mesures.Traduire(section[2], section[4]);
        auto* Lab_Tempo = Etiquette("Lab_Tempo", section[3], TempoDeb);
        auto* Lab_Variation = Etiquette("Lab_Variation", section[5], Variation);

        // One inner list per grid row, where the position in the list is the column, so the two
        // bar fields stand right above the two tempos.
        const QList<QWidget*> lignes[] = {{mesures.Lab_Mesure, mesures.MesDeb, mesures.Lab_a, mesures.MesFin},
                                          {Lab_Tempo, TempoDeb, Etiquette("Lab_a2", section[4]), TempoFin},
                                          {Lab_Variation, Variation}};
        auto* corps = new QGridLayout;
        for (int ligne = 0; ligne < std::ssize(lignes); ++ligne)
            for (int colonne = 0; colonne < lignes[ligne].size(); ++colonne)
                corps->addWidget(lignes[ligne][colonne], ligne, colonne);
        corps->setColumnStretch(0, 1);
        Disposer(corps, TAide::SpeedTrainer);
        Raccourcis({BT_OK, BT_Annuler, mesures.Lab_Mesure, Lab_Tempo, Lab_Variation});
        PremierFocus(mesures.MesDeb);
    }

    std::optional<TSpeedTrainer> Demander()
    {
        if (!Executer())
            return std::nullopt;
        // The dereferences need a number in each of the fields, so Valider must go on covering the
        // three of them.
        return TSpeedTrainer{mesures.Plage(), *TempoDeb->Valeur(), *TempoFin->Valeur(), *Variation->Valeur()};
    }

private:
    // The lower bound is 1 for the tempos but 0 for the step; MaxTempo is the upper bound for the
    // three.
    cChampNumerique* Champ(const char* nom, int min, int valeur)
    {
        auto* champ = Creer<cChampNumerique>(nom, min, MaxTempo, ChiffresTempo);
        champ->DefinirValeur(valeur);
        return champ;
    }

    bool Valider() override
    {
        if (QWidget* champ = mesures.ChampIncorrect())
            return Refuser(champ);
        for (cChampNumerique* champ : {TempoDeb, TempoFin, Variation})
            if (!champ->DansLesBornes())
                return Refuser(champ);
        return true;
    }

    cPlageMesures mesures;
    // These are created in the order of declaration, which Qt also takes as the default tab order.
    cChampNumerique* TempoDeb;
    cChampNumerique* TempoFin;
    cChampNumerique* Variation;
};

} // namespace

std::optional<TSpeedTrainer> DemanderSpeedTrainer(QWidget* parent, const cTextes& textes, int nbMesures,
                                                  const TSpeedTrainer& propose)
{
    return TFSpeedTrainer(parent, textes, nbMesures, propose).Demander();
}
