/*
 * Edits a grace note: its fret or dead state, duration, transition and dynamic. `GraceNote` starts
 * as a copy of the proposed one, and `Appliquer` copies the controls into it at each change and
 * plays it while Listen is on. `Valider` then holds the fret to the neck's length before the
 * dialog can be accepted. `Demander` tells three outcomes apart: cancelled, cleared, or a grace
 * note to use.
 */
#include "editing/effects/DlgEffetGraceNote.h"

#include "editing/effects/uBoutonsDynamique.h"
#include "editing/effects/uDialogueEcoute.h"
#include "widgets/uChampNumerique.h"
#include "widgets/uGroupeRadio.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace {

/// Where the buttons stop; a higher fret can be typed.
constexpr int DerniereFrette = 24;
constexpr int NbDurees = 3;
constexpr int DureeParDefaut = 2;
constexpr int NbTransitions = 4;

class TFEffetGraceNote : public cDialogueEcoute {
public:
    TFEffetGraceNote(QWidget* parent, const cTextes& textes, const cEffet_Appogiature& proposee, int nbFrettes,
                     bool& ecoute, std::function<void(const cEffet_Appogiature&)> jouer)
        : cDialogueEcoute(parent, textes, "TFEffetGraceNote", ecoute), GraceNote(proposee), nbFrettes(nbFrettes),
          jouer(std::move(jouer))
    {
        const cSection section = Section("DLG_GRACE_000");
        setWindowTitle(section[1]);
        QGroupBox* GBNote = CreerNote(section);
        GBDuration = CreerDurees(section[3], 64, NbDurees, Qt::Vertical);
        // The default is chosen first so that the proposed duration has the last word; the other
        // way round it would be lost.
        GBDuration->Choisir(DureeParDefaut);
        GBDuration->Choisir(proposee.Duree);
        CreerTransitions(Section("DLG300_GRACE_000"));
        QGroupBox* GBDynamic = CreerDynamiques(section[4]);

        auto* corps = new QGridLayout;
        corps->addWidget(GBNote, 0, 0);
        corps->addWidget(GBDuration, 0, 1);
        corps->addWidget(CTransition, 0, 2);
        corps->addWidget(GBDynamic, 1, 0, 1, 3);
        auto* BT_Clear = Bouton("BT_Clear", Commun[TexteEffacer]);
        connect(BT_Clear, &QPushButton::clicked, this, [this] {
            // The flag is set before `accept()` because `Valider` reads it: clearing must work
            // even when the fret field holds something that would be refused.
            EffacerDemande = true;
            accept();
        });
        DisposerAvecEcoute(corps, {BT_Clear});
        Raccourcis({BT_OK, BT_Annuler, BT_Clear, GBNote, GBDuration, CTransition});
        AererTitres({GBNote, GBDuration, CTransition, GBDynamic});
        // A dead note has no fret to type, so the focus starts on its radio button.
        PremierFocus(proposee.EstMorte() ? static_cast<QWidget*>(Radio1) : NbFrets);
    }

    std::optional<TChoixAppogiature> Demander()
    {
        // Brings `GraceNote` in line with the controls before the dialog is shown, and plays the
        // proposal if Listen is on.
        Appliquer();
        if (!Executer())
            return std::nullopt;
        // The outer optional means the dialog was accepted; an empty `TChoixAppogiature` inside it
        // means the grace note is to be removed.
        return EffacerDemande ? TChoixAppogiature{} : TChoixAppogiature{GraceNote};
    }

private:
    QGroupBox* CreerNote(const cSection& section)
    {
        Radio1->setText(section[5]);
        Radio2->setText(section[6]);
        NbFrets->BornerAuClic();
        auto* groupe = Creer<QGroupBox>("GBNote", section[2]);
        auto* grille = new QGridLayout(groupe);
        grille->setAlignment(Qt::AlignTop);
        grille->addWidget(Radio1, 0, 0, 1, 2);
        grille->addWidget(Radio2, 1, 0);
        grille->addWidget(NbFrets, 1, 1);

        (GraceNote.EstMorte() ? Radio1 : Radio2)->setChecked(true);
        // Filled in before `Change` is connected, so loading the fret does not count as an edit.
        // For a dead note the field is left alone, as `Frette` then holds the marker
        // `FretteMorte`.
        if (!GraceNote.EstMorte())
            NbFrets->DefinirValeur(GraceNote.Frette);
        for (QRadioButton* radio : {Radio1, Radio2})
            connect(radio, &QRadioButton::clicked, this, &TFEffetGraceNote::Appliquer);
        // Editing the fret presses the second radio button. `click()` emits `clicked` even if the
        // button is already checked, so this one connection both leaves the dead state and runs
        // `Appliquer`.
        connect(NbFrets, &cChampNumerique::Change, Radio2, &QRadioButton::click);
        return groupe;
    }

    void CreerTransitions(const cSection& section)
    {
        CTransition = Creer<cGroupeRadio>("CTransition", section[1]);
        // The codes 0 to 3 are the values of `TTransition`: `Choisir` below and `Appliquer`
        // convert between them by a plain cast.
        for (int code = 0; code < NbTransitions; ++code)
            CTransition->Ajouter(code, QString("CTransition%1").arg(code), section[2 + code]);
        CTransition->Choisir(static_cast<int>(GraceNote.Transition));
        connect(CTransition, &cGroupeRadio::Clic, this, &TFEffetGraceNote::Appliquer);
    }

    QGroupBox* CreerDynamiques(const QString& titre)
    {
        auto* groupe = Creer<QGroupBox>("GBDynamic", titre);
        auto* rangee = new QHBoxLayout(groupe);
        for (QAbstractButton* bouton : CreerBoutonsDynamique(this, GraceNote.Dynamique)) {
            rangee->addWidget(bouton);
            // The count is read after the button is added, so the ids run from 1 and match the
            // values of `TDynamique` to which `Appliquer` casts them.
            dynamiques->addButton(bouton, rangee->count());
        }
        connect(dynamiques, &QButtonGroup::idClicked, this, &TFEffetGraceNote::Appliquer);
        return groupe;
    }

    void Appliquer() override
    {
        // `FretteMorte` doubles as the mark of a dead note, so a typed fret must stay below it.
        // When the field is empty or out of range, the last good fret is kept.
        if (Radio1->isChecked())
            GraceNote.Frette = FretteMorte;
        else if (const auto frette = Frette(FretteMorte - 1))
            GraceNote.Frette = *frette;
        GraceNote.Transition = static_cast<TTransition>(CTransition->Code());
        GraceNote.Duree = static_cast<std::uint8_t>(GBDuration->Code());
        GraceNote.Dynamique = static_cast<TDynamique>(dynamiques->checkedId());
        if (Ecoute())
            jouer(GraceNote);
    }

    /// The fret that was typed, when it is one up to `max`.
    std::optional<std::uint8_t> Frette(int max) const
    {
        // An empty optional compares below 0, so it is the first comparison that turns away an
        // empty field; the second alone would let it through. The range is checked before the
        // value is narrowed to a byte.
        const auto frette = NbFrets->Valeur();
        return frette >= 0 && frette <= max ? std::optional(static_cast<std::uint8_t>(*frette)) : std::nullopt;
    }

    // The limit here is the neck, not the looser one of `Appliquer`: on a neck of 22 frets, 23 is
    // refused. A dead note or a request to clear needs no fret, so both pass first.
    bool Valider() override { return EffacerDemande || Radio1->isChecked() || Frette(nbFrettes) || Refuser(NbFrets); }

    cEffet_Appogiature GraceNote;
    int nbFrettes;
    std::function<void(const cEffet_Appogiature&)> jouer;
    bool EffacerDemande = false;

    QRadioButton* Radio1 = Creer<QRadioButton>("Radio1");
    QRadioButton* Radio2 = Creer<QRadioButton>("Radio2");
    cChampNumerique* NbFrets = Creer<cChampNumerique>("NbFrets", 0, DerniereFrette, 2);
    cGroupeRadio* GBDuration = nullptr;
    cGroupeRadio* CTransition = nullptr;
    QButtonGroup* dynamiques = new QButtonGroup(this);
};

} // namespace

std::optional<TChoixAppogiature> DemanderAppogiature(QWidget* parent, const cTextes& textes,
                                                     const cEffet_Appogiature& proposee, int nbFrettes, bool& ecoute,
                                                     std::function<void(const cEffet_Appogiature&)> jouer)
{
    return TFEffetGraceNote(parent, textes, proposee, nbFrettes, ecoute, std::move(jouer)).Demander();
}
