/*
 * Lets the user pick a MIDI program from a list shown whole, in four columns. `DemanderInstrument`
 * builds the dialog and runs it once; the list row serves as program number throughout, from
 * `actuel` to the result. Each newly selected row goes to `essayer` while the dialog is still
 * open.
 */
#include "mixer/DlgInstruments.h"

#include "score/model/uLimites.h"
#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QListWidget>
#include <algorithm>
#include <utility>

namespace {

constexpr int NbColonnes = 4;
constexpr int NbLignes = (MaxValeurMidi + 1) / NbColonnes;

class TFInstruments : public cDialogue {
public:
    TFInstruments(QWidget* parent, const cTextes& textes, const QStringList& noms, int actuel,
                  std::function<void(int)> essayer)
        : cDialogue(parent, textes, "TFInstruments")
    {
        setWindowTitle(Section("DLG_INSTR_000")[1]);
        Remplir(noms);
        // Set before the connection, so that opening the dialog does not call `essayer`.
        List->setCurrentRow(actuel);
        connect(List, &QListWidget::itemSelectionChanged, this, [this, essayer = std::move(essayer)] {
            if (const auto programme = Selection())
                essayer(*programme);
        });
        connect(List, &QListWidget::itemDoubleClicked, this, &cDialogue::accept);

        auto* corps = new QVBoxLayout;
        corps->addWidget(List);
        Disposer(corps);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        Raccourcis({BT_OK, BT_Annuler});
        PremierFocus(List);
    }

    std::optional<int> Demander() { return Executer() ? Selection() : std::nullopt; }

private:
    /// All programs show at once, so that each family of eight keeps its place.
    void Remplir(const QStringList& noms)
    {
        constexpr int LargeurMax = 230;
        QSize cellule(0, fontMetrics().height() + 1);
        // The lower bound is the width so far, so cells only grow: text widths of 100, 80 and 300
        // give 120, 120 and 230.
        for (const QString& nom : noms)
            cellule.setWidth(std::clamp(fontMetrics().horizontalAdvance(nom) + 20, cellule.width(), LargeurMax));

        List->addItems(noms);
        for (int ligne = 0; ligne < List->count(); ++ligne)
            List->item(ligne)->setSizeHint(cellule);
        // Names run down a column, then on to the next. The scroll bars are off, so the size fixed
        // below must have room for all the cells.
        List->setWrapping(true);
        List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int bord = 2 * List->frameWidth() + 2;
        List->setFixedSize(NbColonnes * cellule.width() + bord, NbLignes * cellule.height() + bord);
    }

    /// A drum track may have no kit yet.
    std::optional<int> Selection() const
    {
        // Empty when no row is selected, so even OK can return nothing.
        const auto choisis = List->selectedItems();
        return choisis.isEmpty() ? std::nullopt : std::optional(List->row(choisis.front()));
    }

    QListWidget* List = Creer<QListWidget>("List");
};

} // namespace

std::optional<int> DemanderInstrument(QWidget* parent, const cTextes& textes, const QStringList& noms, int actuel,
                                      std::function<void(int programme)> essayer)
{
    return TFInstruments(parent, textes, noms, actuel, std::move(essayer)).Demander();
}
