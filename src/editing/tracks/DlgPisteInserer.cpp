/*
 * Shows a dialog with two radio groups and turns the two pressed codes into a TChoixNouvellePiste.
 * The enum values double as the radio codes, so reading the answer takes no lookup. The dialog
 * lives just for the expression in DemanderNouvellePiste; the caller gets a plain value, or an
 * empty optional when Executer() returns false.
 */
#include "editing/tracks/DlgPisteInserer.h"

#include "widgets/uDialogue.h"
#include "widgets/uGroupeRadio.h"

#include <QBoxLayout>

namespace {

enum TType { Instrument, Percussions };

class TFPisteInserer : public cDialogue {
public:
    TFPisteInserer(QWidget* parent, const cTextes& textes) : cDialogue(parent, textes, "TFPisteInserer")
    {
        const cSection section = Section("DLG300_TRACK_INFO_000");
        setWindowTitle(section[1]);
        TypeI = Creer<cGroupeRadio>("TypeI", section[2]);
        TypeI->Ajouter(Instrument, "Instrument", section[3]);
        TypeI->Ajouter(Percussions, "Percussions", textes.Traduire("Gene-Percussions"));
        Position = Creer<cGroupeRadio>("Position", section[4]);
        Position->Ajouter(static_cast<int>(TPlacePiste::Premiere), "First", section[5]);
        Position->Ajouter(static_cast<int>(TPlacePiste::Derniere), "Last", section[6]);
        Position->Ajouter(static_cast<int>(TPlacePiste::AvantEnCours), "Before", section[7]);
        Position->Ajouter(static_cast<int>(TPlacePiste::ApresEnCours), "After", section[8]);
        // Agrees with the default of TChoixNouvellePiste::Place; the two should change together.
        Position->Choisir(static_cast<int>(TPlacePiste::Derniere));

        auto* corps = new QHBoxLayout;
        corps->addWidget(TypeI);
        corps->addWidget(Position);
        Disposer(corps);
        Raccourcis({BT_OK, BT_Annuler, TypeI, Position});
        AererTitres({TypeI, Position});
        PremierFocus(TypeI);
    }

    std::optional<TChoixNouvellePiste> Demander()
    {
        if (!Executer())
            return std::nullopt;
        // The codes come back as they were given to Ajouter: Instrument (0) makes Batterie false,
        // Percussions (1) makes it true, and Position's code is cast back to the TPlacePiste it
        // came from.
        return TChoixNouvellePiste{TypeI->Code() == Percussions, static_cast<TPlacePiste>(Position->Code())};
    }

private:
    cGroupeRadio* TypeI = nullptr;
    cGroupeRadio* Position = nullptr;
};

} // namespace

std::optional<TChoixNouvellePiste> DemanderNouvellePiste(QWidget* parent, const cTextes& textes)
{
    return TFPisteInserer(parent, textes).Demander();
}
