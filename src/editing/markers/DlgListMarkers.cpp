/*
 * Lists a score's markers by bar number and name, with buttons that act on the selected line.
 * Adding, editing and deleting write to the partition at once, then `RemplirListe` reads the
 * markers again and rebuilds both the lines and `mesures`. `Selection` gives the line's number
 * from 1, and `mesures` turns it into a bar.
 */
#include "editing/markers/DlgListMarkers.h"

#include "editing/markers/DlgMesureMarker.h"
#include "platform/Text.h"
#include "settings/uRoutines.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>

namespace {

class TFListMarkers : public cDialogue {
public:
    TFListMarkers(QWidget* parent, const cTextes& textes, cPartition& partition, std::function<void(int)> aller)
        : cDialogue(parent, textes, "TFListMarkers"), partition(partition), aller(std::move(aller))
    {
        const cSection section = Section(SectionMarkers);
        setWindowTitle(section[1]);
        // Kept as a member because `section` is local to the constructor, while `Supprimer` needs
        // the text later.
        TexteConfirmationSuppr = section[8];
        ListMarkers->setHeaderLabels({section[2], section[3]});
        ListMarkers->setRootIsDecorated(false);
        ListMarkers->setAllColumnsShowFocus(true);
        ListMarkers->header()->setSectionsMovable(false);
        ListMarkers->setColumnWidth(0, fontMetrics().horizontalAdvance(section[2]) + 30);
        connect(ListMarkers, &QTreeWidget::itemDoubleClicked, this, &TFListMarkers::Modifier);

        auto* actions = new QVBoxLayout;
        // Makes a button, connects it to a member function and adds it to the column, so the order
        // of the calls below is the order on screen.
        const auto action = [&](const char* nom, const QString& texte, void (TFListMarkers::*operation)()) {
            QPushButton* bouton = Bouton(nom, texte);
            connect(bouton, &QPushButton::clicked, this, operation);
            actions->addWidget(bouton);
            return bouton;
        };
        auto* BT_Add = action("BT_Add", section[4] + "...", &TFListMarkers::Ajouter);
        auto* BT_Edit = action("BT_Edit", section[5] + "...", &TFListMarkers::Modifier);
        auto* BT_Delete = action("BT_Delete", section[6], &TFListMarkers::Supprimer);
        auto* BT_Go2 = action("BT_Go2", section[7], &TFListMarkers::Aller);
        actions->addStretch();
        auto* BT_Close = BoutonAnnuler("BT_Close", Commun[TexteFermer]);
        // QDialog can press an auto-default button on Enter; without this, Enter in the list could
        // close the dialog.
        BT_Close->setAutoDefault(false);

        auto* corps = new QHBoxLayout;
        corps->addWidget(ListMarkers, 1);
        corps->addLayout(actions);
        Disposer(corps, TAide::Markers, {BT_Close});
        Raccourcis({BT_Close, BT_Add, BT_Edit, BT_Delete, BT_Go2});
        PremierFocus(ListMarkers);
        RemplirListe();
    }

private:
    // Clearing destroys the items and with them the selection, so the caller passes the bar whose
    // line is to be selected again. Without an argument no line is chosen.
    void RemplirListe(std::optional<int> mesureChoisie = std::nullopt)
    {
        mesures = partition.Markers();
        ListMarkers->clear();
        for (const int numMesure : mesures) {
            auto* ligne = new QTreeWidgetItem(ListMarkers, {QString::number(numMesure), Nom(numMesure)});
            // An int never equals an empty optional, so no separate test is needed.
            if (numMesure == mesureChoisie)
                ListMarkers->setCurrentItem(ligne);
        }
    }

    QString Nom(int numMesure) const
    {
        // A bar without a marker gives the name of a default `cMarker` instead of reading an empty
        // optional.
        return platform::fromWindows1252(partition.Mesures[numMesure].Marker.value_or(cMarker{}).Nom);
    }

    /// The number of the selected marker, from 1.
    std::optional<int> Selection() const
    {
        const auto lignes = ListMarkers->selectedItems();
        return lignes.isEmpty() ? std::nullopt : std::optional(ListMarkers->indexOfTopLevelItem(lignes.front()) + 1);
    }

    void Ajouter()
    {
        // The cursor's bar is only the starting proposal; the marker goes to the bar chosen in the
        // dialog.
        const int numMesure = partition.Curseur().NumMesure;
        if (const auto choix = DemanderMarker(this, Textes, partition, numMesure, TSaisieMarker::Nouveau))
            Ecrire(*choix);
    }

    void Modifier()
    {
        const auto numero = Selection();
        if (!numero)
            return;
        if (const auto choix = DemanderMarker(this, Textes, partition, mesures[*numero], TSaisieMarker::Deplacable)) {
            // Stays alive to the end of the block, so it spans both the removal and the addition
            // made by `Ecrire`.
            const cPartition::cAvisGroupe groupe(partition);
            // The old marker goes first: if the bar is unchanged, removing it afterwards would
            // delete the new one. Moving from bar 5 to bar 9 removes 5, writes 9 and selects the
            // line of 9.
            partition.SupprimerMarker(mesures[*numero]);
            Ecrire(*choix);
        }
    }

    void Ecrire(const TChoixMarker& choix)
    {
        partition.AjouterMarker(choix.NumMesure, choix.Marker);
        RemplirListe(choix.NumMesure);
    }

    void Supprimer()
    {
        const auto numero = Selection();
        // With nothing selected the `&&` stops before the question is asked.
        if (numero && Confirmer(this, Textes, RemplacerTexte(TexteConfirmationSuppr, "%s", Nom(mesures[*numero])))) {
            partition.SupprimerMarker(mesures[*numero]);
            RemplirListe();
        }
    }

    void Aller()
    {
        // Passes the marker's rank, not its bar: with markers at bars 1, 9 and 17, the third line
        // gives 3.
        if (const auto numero = Selection())
            aller(*numero);
    }

    cPartition& partition;
    std::function<void(int)> aller;
    // Refilled together with the lines and indexed from 1, so a number from `Selection` fits as it
    // is.
    TListe<int> mesures; ///< the bar of each line
    QString TexteConfirmationSuppr;
    QTreeWidget* ListMarkers = Creer<QTreeWidget>("ListMarkers");
};

} // namespace

void GererMarkers(QWidget* parent, const cTextes& textes, cPartition& partition, std::function<void(int numero)> aller)
{
    TFListMarkers(parent, textes, partition, std::move(aller)).Executer();
}
