/*
 * Asks for a range of pages and passes it to the print job. The dialog works directly on the
 * caller's printer, so a set-up made from it does not wait for OK. The range, in contrast, is read
 * from the fields once the dialog has been accepted, and cancelling yields an empty optional that
 * stops the command.
 */
#include "display/print/DlgImprimer.h"

#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class TFImprimer : public cDialogue {
public:
    TFImprimer(QWidget* parent, const cTextes& textes, cImprimante& imprimante)
        : cDialogue(parent, textes, "TFImprimer")
    {
        const cSection section = Section("DLG_PRT_000");
        setWindowTitle(section[1]);

        auto* LabelImp = Etiquette("LabelImp", imprimante.Nom(textes));
        LabelImp->setStyleSheet("font-weight: bold");
        auto* BT_Configurer = Bouton("BT_Configurer", section[6]);
        // The name is read again after a set-up that reports success, since another printer may
        // have been chosen. The printer is captured by reference and belongs to the caller, who
        // keeps it beyond the dialog.
        connect(BT_Configurer, &QPushButton::clicked, this, [this, LabelImp, &imprimante] {
            if (imprimante.Configurer(this, Textes))
                LabelImp->setText(imprimante.Nom(Textes));
        });
        auto* appareil = new QHBoxLayout;
        appareil->addWidget(Etiquette("LabelPrinter", section[2]));
        appareil->addWidget(LabelImp, 1);
        appareil->addSpacing(24);
        appareil->addWidget(BT_Configurer);

        QGroupBox* GroupBox1 = CreerPlage(section);
        auto* corps = new QVBoxLayout;
        corps->addLayout(appareil);
        corps->addWidget(GroupBox1);
        Disposer(corps, TAide::Impression);
        Raccourcis({BT_OK, BT_Annuler, BT_Configurer, GroupBox1});
        GroupBox1->setTitle(" " + GroupBox1->title() + " ");
        // The page fields are made before the printer's row; Tab still goes down the dialog as it is read.
        const QList<QWidget*> ordre = {
            BT_Configurer, RB_Tout, findChild<QRadioButton*>("RB_Pages"), ED_PageDeb, ED_PageFin, BT_OK, BT_Annuler};
        // setTabOrder links two widgets at a time, so the chain is built from each neighbouring
        // pair, starting at the second entry.
        for (qsizetype rang = 1; rang < ordre.size(); ++rang)
            setTabOrder(ordre[rang - 1], ordre[rang]);
        PremierFocus(RB_Tout);
    }

    TPlagePages Plage() const
    {
        if (RB_Tout->isChecked())
            return {};
        const int debut = ED_PageDeb->text().toInt();
        const int fin = ED_PageFin->text().toInt();
        // toInt gives 0 for an empty or unreadable field. A first page of 3 with no last page
        // therefore prints page 3 alone.
        if (debut > 0 && fin == 0)
            return {debut, debut};
        // Bounds typed in reverse are put in order: 7 and 4 give 4 to 7. With the first field
        // empty and 4 in the second, the range starts at 0.
        return {std::min(debut, fin), std::max(debut, fin)};
    }

private:
    QGroupBox* CreerPlage(const cSection& section)
    {
        RB_Tout->setText(section[3]);
        RB_Tout->setChecked(true);
        auto* RB_Pages = Creer<QRadioButton>("RB_Pages", section[4]);
        for (QLineEdit* champ : {ED_PageDeb, ED_PageFin}) {
            champ->setFixedWidth(fontMetrics().horizontalAdvance("000000"));
            // textEdited comes from the user's typing and not from setText, so the "1" put in at
            // creation leaves the choice of all pages as it is.
            connect(champ, &QLineEdit::textEdited, RB_Pages, [RB_Pages] { RB_Pages->setChecked(true); });
        }

        auto* pages = new QHBoxLayout;
        pages->addWidget(RB_Pages);
        pages->addWidget(ED_PageDeb);
        pages->addWidget(Etiquette("Label_A", section[5]));
        pages->addWidget(ED_PageFin);
        pages->addStretch();
        auto* groupe = Creer<QGroupBox>("GroupBox1", section[1]);
        // Laying both radio buttons out inside this box makes them its children, and buttons with
        // the same parent exclude each other.
        auto* colonne = new QVBoxLayout(groupe);
        colonne->addWidget(RB_Tout);
        colonne->addLayout(pages);
        return groupe;
    }

    QRadioButton* RB_Tout = Creer<QRadioButton>("RB_Tout");
    QLineEdit* ED_PageDeb = Creer<QLineEdit>("ED_PageDeb", "1");
    QLineEdit* ED_PageFin = Creer<QLineEdit>("ED_PageFin");
};

} // namespace

std::optional<TPlagePages> DemanderPages(QWidget* parent, const cTextes& textes, cImprimante& imprimante)
{
    TFImprimer dialogue(parent, textes, imprimante);
    // The fields belong to the dialog, so the range is taken while it still exists.
    return dialogue.Executer() ? std::optional(dialogue.Plage()) : std::nullopt;
}

void Imprimer(QWidget* parent, const TContexteImpression& contexte)
{
    if (const auto plage = DemanderPages(parent, contexte.Textes, contexte.Imprimante))
        ImprimerPartition(parent, contexte, *plage);
}
