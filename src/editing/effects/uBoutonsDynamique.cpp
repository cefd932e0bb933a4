/*
 * Builds the row of checkable buttons for the eight dynamics and hands them back in the order of
 * `Boutons`. The buttons belong to the dialog given as parent; they are not made exclusive here.
 */
#include "editing/effects/uBoutonsDynamique.h"

#include "widgets/uIcones.h"

#include <QToolButton>

namespace {

struct TBoutonDynamique {
    const char* Signe;
    const char* Nom;
};

/// In the order of `TDynamique`.
constexpr TBoutonDynamique Boutons[] = {
    {"ppp", "(very) pianissimo"}, {"pp", "pianissimo"}, {"p", "piano"},       {"mp", "mezzo piano"},
    {"mf", "mezzo forte"},        {"f", "forte"},       {"ff", "fortissimo"}, {"fff", "(very) fortissimo"},
};

} // namespace

QList<QAbstractButton*> CreerBoutonsDynamique(QWidget* dialogue, TDynamique enfoncee, const QString& suffixe)
{
    QList<QAbstractButton*> boutons;
    for (const auto& [signe, nom] : Boutons) {
        // Taken before the button is appended, so the first is 1 and the last 8. The same number
        // names the button and is compared with `TDynamique`, which ties both to the table's
        // order.
        const auto dynamique = boutons.size() + 1;
        auto* bouton = new QToolButton(dialogue);
        bouton->setObjectName(QString("BT_DynaNote_%1").arg(dynamique) + suffixe);
        bouton->setIcon(Icone(QString("Dynamic_") + signe));
        bouton->setIconSize({24, 24});
        bouton->setToolTip(nom);
        bouton->setAutoRaise(true);
        bouton->setCheckable(true);
        bouton->setChecked(dynamique == static_cast<int>(enfoncee));
        boutons << bouton;
    }
    return boutons;
}
