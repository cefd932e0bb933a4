/*
 * Creates the two bar fields and their labels inside a dialog, then checks and reads the range
 * they hold. The dialog calls `ChampIncorrect` before it relies on `Plage`.
 */
#include "editing/bars/uPlageMesures.h"

#include "widgets/uControles.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

cChampNumerique* CreerChamp(QWidget* dialogue, const char* nom, int nbMesures, int valeur)
{
    auto* champ = new cChampNumerique(1, nbMesures, ChiffresMesure);
    champ->setParent(dialogue);
    champ->setObjectName(nom);
    champ->DefinirValeur(valeur);
    return champ;
}

} // namespace

// The members are initialized in the order of their declaration, so the fields exist by the time
// the labels are tied to them.
cPlageMesures::cPlageMesures(QWidget* dialogue, int nbMesures, TPlageMesures proposee)
    : MesDeb(CreerChamp(dialogue, "MesDeb", nbMesures, proposee.Debut)),
      MesFin(CreerChamp(dialogue, "MesFin", nbMesures, proposee.Fin)),
      Lab_Mesure(CreerEtiquette("Lab_Mesure", {}, MesDeb, dialogue)),
      Lab_a(CreerEtiquette("Lab_a", {}, MesFin, dialogue))
{
}

void cPlageMesures::Traduire(const QString& de, const QString& a)
{
    Lab_Mesure->setText(de);
    Lab_a->setText(a);
}

QLayout* cPlageMesures::Rangee() const
{
    // This layout has no parent yet: the caller must add it to one of its own.
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(Lab_Mesure);
    rangee->addWidget(MesDeb);
    rangee->addSpacing(4);
    rangee->addWidget(Lab_a);
    rangee->addWidget(MesFin);
    rangee->addStretch();
    return rangee;
}

QWidget* cPlageMesures::ChampIncorrect() const
{
    if (!MesDeb->DansLesBornes())
        return MesDeb;
    // `MesDeb` has passed by now, so two bars of the score are compared: 5 to 5 is accepted, 5 to
    // 3 points at `MesFin`.
    if (!MesFin->DansLesBornes() || MesFin->Valeur() < MesDeb->Valeur())
        return MesFin;
    return nullptr;
}

TPlageMesures cPlageMesures::Plage() const
{
    return {MesDeb->Valeur().value_or(1), MesFin->Valeur().value_or(1)};
}
