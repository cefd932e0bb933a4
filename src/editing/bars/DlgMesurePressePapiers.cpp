/*
 * Asks what to cut, copy, clear or paste and returns the answer as plain values, empty on cancel;
 * no score is changed here. Cutting, copying and clearing share `cDialogueMesures`, which holds
 * the range of bars and the choice of tracks, while pasting has a dialog of its own. Each
 * `Demander` runs its dialog and reads the widgets only after it is accepted.
 */
#include "editing/bars/DlgMesurePressePapiers.h"

#include "editing/bars/uPlageMesures.h"
#include "settings/uRoutines.h"
#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace {

constexpr std::string_view SectionCopie = "DLG_COPY_000";

/// What cutting, copying and clearing all ask: which bars, of which tracks.
class cDialogueMesures : public cDialogue {
public:
    std::optional<TChoixMesures> Demander()
    {
        if (!Executer())
            return std::nullopt;
        return TChoixMesures{plage.Plage(), PisteEnCours->isChecked() ? TPortee::PisteEnCours : TPortee::ToutesPistes};
    }

protected:
    // The range starts as the cursor's bar alone, at both ends.
    cDialogueMesures(QWidget* parent, const cTextes& textes, const char* nom, const cPartition& partition)
        : cDialogue(parent, textes, nom),
          plage(this, partition.NbMesures(), {partition.Curseur().NumMesure, partition.Curseur().NumMesure})
    {
        PremierFocus(plage.MesDeb);
    }

    // Neither radio button is checked here: each derived dialog sets its own default before it is
    // shown.
    QVBoxLayout* Corps(const cSection& copie)
    {
        ToutesPistes->setText(copie[5]);
        PisteEnCours->setText(copie[6]);
        auto* corps = new QVBoxLayout;
        corps->addLayout(plage.Rangee());
        corps->addSpacing(6);
        corps->addWidget(ToutesPistes);
        corps->addWidget(PisteEnCours);
        return corps;
    }

    cPlageMesures plage;
    QRadioButton* ToutesPistes = Creer<QRadioButton>("ToutesPistes");
    QRadioButton* PisteEnCours = Creer<QRadioButton>("PisteEnCours");

private:
    bool Valider() override { return !plage.ChampIncorrect() || Refuser(plage.MesDeb); }
};

// Cuts always cover all tracks: that button is checked and both are disabled, so they only inform
// the user. The shortcuts leave them out for the same reason.
class TFMesureCouper : public cDialogueMesures {
public:
    TFMesureCouper(QWidget* parent, const cTextes& textes, const cPartition& partition)
        : cDialogueMesures(parent, textes, "TFMesureCouper", partition)
    {
        const cSection section = Section("DLG_CUT_000");
        setWindowTitle(section[1]);
        plage.Traduire(section[2], section[3]);
        auto* Texte = Etiquette("Texte", section[4] + ' ' + section[5]);
        Texte->setWordWrap(true);
        ToutesPistes->setChecked(true);
        ToutesPistes->setEnabled(false);
        PisteEnCours->setEnabled(false);

        // The two radio buttons have no texts of their own in this dialog's section.
        QVBoxLayout* corps = Corps(cLectureTextes(textes).Section(SectionCopie));
        corps->addSpacing(6);
        corps->addWidget(Texte);
        Disposer(corps, TAide::CopierColler);
        Raccourcis({BT_OK, BT_Annuler, plage.Lab_Mesure});
    }
};

// One dialog for copying and for clearing; only the caption differs.
class TFMesureCopier : public cDialogueMesures {
public:
    // The values are indexes into the section: `ModeCopier` reads text 1 and `ModeVider` text 2.
    // The labels of the range hence start at text 3, where the cut dialog has them at 2.
    enum TMode { ModeCopier = 1, ModeVider }; // the position of the caption

    TFMesureCopier(QWidget* parent, const cTextes& textes, const cPartition& partition, TMode mode)
        : cDialogueMesures(parent, textes, "TFMesureCopier", partition)
    {
        const cSection section = Section(SectionCopie);
        setWindowTitle(section[mode]);
        plage.Traduire(section[3], section[4]);
        // Unlike cutting, this starts with the cursor's track alone, and the user may widen it to
        // all.
        PisteEnCours->setChecked(true);
        Disposer(Corps(section), TAide::CopierColler);
        Raccourcis({BT_OK, BT_Annuler, plage.Lab_Mesure, ToutesPistes, PisteEnCours});
    }
};

// Asks where to paste and how many times. The clipboard is itself a `cPartition`, read here only
// for its counts of tracks and bars.
class TFMesureColler : public cDialogue {
public:
    TFMesureColler(QWidget* parent, const cTextes& textes, const cPartition& pressePapiers)
        : cDialogue(parent, textes, "TFMesureColler")
    {
        const cSection section = Section("DLG_PASTE_000");
        setWindowTitle(section[1]);
        // Text 2 is for a clipboard of one track, text 3 for several. Their `%s` is turned into
        // `#1`, the mark that `RemplacerParam1` then fills with the number of bars.
        const QString question = RemplacerTexte(section[pressePapiers.NbPistes() == 1 ? 2 : 3], "%s", "#1");
        auto* Confirm = Etiquette("Confirm", RemplacerParam1(question, QString::number(pressePapiers.NbMesures())));
        auto* LibNbFois = Etiquette("LibNbFois", section[7], NbPasting);
        NbPasting->DefinirValeur(1);
        OpAtSel->setText(section[4]);
        OpInsert->setText(section[5]);
        OpEnd->setText(section[6]);
        OpAtSel->setChecked(true);

        auto* fois = new QHBoxLayout;
        fois->addWidget(LibNbFois);
        fois->addWidget(NbPasting);
        fois->addStretch();
        auto* corps = new QVBoxLayout;
        corps->addWidget(Confirm);
        corps->addSpacing(6);
        for (QRadioButton* choix : {OpAtSel, OpInsert, OpEnd})
            corps->addWidget(choix);
        corps->addSpacing(6);
        corps->addLayout(fois);

        auto* BT_Oui = BoutonAccepter("BT_Oui", Commun[TexteOui]);
        auto* BT_Non = BoutonAnnuler("BT_Non", Commun[TexteNon]);
        Disposer(corps, TAide::CopierColler, {BT_Oui, BT_Non});
        Raccourcis({BT_Oui, BT_Non, OpAtSel, OpInsert, OpEnd, LibNbFois});
        PremierFocus(BT_Oui);
    }

    std::optional<TChoixCollage> Demander()
    {
        if (!Executer())
            return std::nullopt;
        // An empty field does not pass `Valider`, since an empty optional compares as less than 1;
        // the 1 here only gives the optional a plain value.
        return TChoixCollage{Mode(), NbPasting->Valeur().value_or(1)};
    }

private:
    // `OpAtSel` is checked from the start, so when neither of the first two is checked, the choice
    // is `OpEnd`.
    TModeCollage Mode() const
    {
        if (OpAtSel->isChecked())
            return TModeCollage::SurSelection;
        return OpInsert->isChecked() ? TModeCollage::Inserer : TModeCollage::EnFin;
    }

    // Whether that many pastes fit is the score's to say.
    bool Valider() override { return NbPasting->Valeur() >= 1 || Refuser(NbPasting); }

    QRadioButton* OpAtSel = Creer<QRadioButton>("OpAtSel");
    QRadioButton* OpInsert = Creer<QRadioButton>("OpInsert");
    QRadioButton* OpEnd = Creer<QRadioButton>("OpEnd");
    // The upper bound is the most bars a score may have, not what still fits in this one.
    cChampNumerique* NbPasting = Creer<cChampNumerique>("NbPasting", 1, MaxMesures, 4, CadenceReguliere);
};

} // namespace

std::optional<TPlageMesures> DemanderMesuresACouper(QWidget* parent, const cTextes& textes, const cPartition& partition)
{
    // The scope is dropped, as it can only be all tracks; the caller gets the range alone.
    const auto choix = TFMesureCouper(parent, textes, partition).Demander();
    return choix ? std::optional(choix->Plage) : std::nullopt;
}

std::optional<TChoixMesures> DemanderMesuresACopier(QWidget* parent, const cTextes& textes, const cPartition& partition)
{
    return TFMesureCopier(parent, textes, partition, TFMesureCopier::ModeCopier).Demander();
}

std::optional<TChoixMesures> DemanderMesuresAVider(QWidget* parent, const cTextes& textes, const cPartition& partition)
{
    // Returns the same kind of choice as copying does, so the caller must keep the two apart.
    return TFMesureCopier(parent, textes, partition, TFMesureCopier::ModeVider).Demander();
}

std::optional<TChoixCollage> DemanderCollage(QWidget* parent, const cTextes& textes, const cPartition& pressePapiers)
{
    return TFMesureColler(parent, textes, pressePapiers).Demander();
}
