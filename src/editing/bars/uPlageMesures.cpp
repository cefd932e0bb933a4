#include "editing/bars/uPlageMesures.h"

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

QLabel* CreerEtiquette(QWidget* dialogue, const char* nom, QWidget* cible)
{
    auto* etiquette = new QLabel(dialogue);
    etiquette->setObjectName(nom);
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setBuddy(cible);
    return etiquette;
}

} // namespace

cPlageMesures::cPlageMesures(QWidget* dialogue, int nbMesures, TPlageMesures proposee)
    : MesDeb(CreerChamp(dialogue, "MesDeb", nbMesures, proposee.Debut)),
      MesFin(CreerChamp(dialogue, "MesFin", nbMesures, proposee.Fin)),
      Lab_Mesure(CreerEtiquette(dialogue, "Lab_Mesure", MesDeb)), Lab_a(CreerEtiquette(dialogue, "Lab_a", MesFin))
{
}

void cPlageMesures::Traduire(const QString& de, const QString& a)
{
    Lab_Mesure->setText(de);
    Lab_a->setText(a);
}

QLayout* cPlageMesures::Rangee() const
{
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
    if (!MesFin->DansLesBornes() || MesFin->Valeur() < MesDeb->Valeur())
        return MesFin;
    return nullptr;
}

TPlageMesures cPlageMesures::Plage() const
{
    return {MesDeb->Valeur().value_or(1), MesFin->Valeur().value_or(1)};
}
