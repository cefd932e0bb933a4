/*
 * Asks for a marker's bar, name and colour. The constructor fills the controls from the bar's
 * marker or with proposals for a new one, and the mode decides whether the bar can be changed. The
 * score is only read here; `Demander` returns the choice for the caller to write.
 */
#include "editing/markers/DlgMesureMarker.h"

#include "editing/bars/uPlageMesures.h"
#include "platform/Text.h"
#include "widgets/uBoiteCouleur.h"
#include "widgets/uDialogue.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

class TFMesureMarker : public cDialogue {
public:
    TFMesureMarker(QWidget* parent, const cTextes& textes, const cPartition& partition, int numMesure,
                   TSaisieMarker saisie)
        : cDialogue(parent, textes, "TFMesureMarker"),
          MesDeb(Creer<cChampNumerique>("MesDeb", 1, partition.NbMesures(), ChiffresMesure))
    {
        const cSection section = Section(SectionMarkers);
        const std::optional<cMarker>& marker = partition.Mesures[numMesure].Marker;
        // `Nouveau` ignores a marker already on the bar; the other modes propose a new one when
        // the bar has none.
        if (marker && saisie != TSaisieMarker::Nouveau) {
            setWindowTitle(section[10]);
            NameMarker->setText(platform::fromWindows1252(marker->Nom));
            Couleur->DefinirCouleur(marker->Couleur);
        } else {
            setWindowTitle(section[9]);
            // With three markers in the score, the proposed name ends in 4.
            NameMarker->setText(section[14] + ' ' + QString::number(partition.Markers().Nombre() + 1));
            Couleur->DefinirCouleur(CouleurRouge);
        }
        MesDeb->DefinirValeur(numMesure);
        MesDeb->setEnabled(saisie != TSaisieMarker::SurPlace);
        NameMarker->setMinimumWidth(220);
        Couleur->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

        auto* corps = new QFormLayout;
        corps->addRow(Etiquette("Lab_Mesure", section[11]), MesDeb);
        corps->addRow(Etiquette("Lab_Nom", section[13]), NameMarker);
        corps->addRow(Etiquette("Lab_Couleur", section[12]), Couleur);
        Disposer(corps, TAide::Markers);
        Raccourcis({BT_OK, BT_Annuler});
        // A disabled field cannot take the focus, so the name gets it when the bar is fixed. The
        // cast gives both branches one pointer type.
        PremierFocus(MesDeb->isEnabled() ? static_cast<QWidget*>(MesDeb) : NameMarker);
    }

    std::optional<TChoixMarker> Demander()
    {
        if (!Executer())
            return std::nullopt;
        // `Valeur` may be empty, in which case bar 1 is used.
        return TChoixMarker{MesDeb->Valeur().value_or(1),
                            {platform::toWindows1252(NameMarker->text()), Couleur->Couleur()}};
    }

private:
    // `Refuser` is called only when the bar is out of bounds, and its result is then the answer.
    bool Valider() override { return MesDeb->DansLesBornes() || Refuser(MesDeb); }

    cChampNumerique* MesDeb;
    QLineEdit* NameMarker = Creer<QLineEdit>("NameMarker");
    cBoiteCouleur* Couleur = Creer<cBoiteCouleur>("Couleur");
};

} // namespace

std::optional<TChoixMarker> DemanderMarker(QWidget* parent, const cTextes& textes, const cPartition& partition,
                                           int numMesure, TSaisieMarker saisie)
{
    return TFMesureMarker(parent, textes, partition, numMesure, saisie).Demander();
}
