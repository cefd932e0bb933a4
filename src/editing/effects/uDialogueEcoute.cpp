/*
 * Provides what dialogs that can play a setting during editing share: a button row led by a
 * checkable toggle, and a radio group of note values. Both call the derived class's `Appliquer`,
 * which takes the values and plays them if `Ecoute()` is true.
 */
#include "editing/effects/uDialogueEcoute.h"

#include "widgets/uGroupeRadio.h"
#include "widgets/uIcones.h"

#include <QToolButton>

namespace {

QIcon ImageDuree(int fraction)
{
    switch (fraction) {
    case 4: return Icone("Duree_Accord_Noire");
    case 8: return Icone("Duree_Accord_Croche");
    case 16: return Icone("Duree_Accord_DCroche");
    case 32: return Icone("Duree_Accord_TCroche");
    case 64: return Icone("Duree_Accord_QCroche");
    default: return Icone("Duree_Quintuple");
    }
}

} // namespace

// Only a reference to the setting is kept, so the caller's bool must outlive the dialog.
cDialogueEcoute::cDialogueEcoute(QWidget* parent, const cTextes& textes, const char* nom, bool& ecoute)
    : cDialogue(parent, textes, nom), ecoute(ecoute)
{
}

void cDialogueEcoute::DisposerAvecEcoute(QLayout* corps, const QList<QWidget*>& autres)
{
    auto* Ecouter = Creer<QToolButton>("Ecouter");
    Ecouter->setIcon(Icone("Ecouter"));
    Ecouter->setIconSize({20, 20});
    Ecouter->setCheckable(true);
    Ecouter->setChecked(ecoute);
    Ecouter->setFocusPolicy(Qt::TabFocus);
    // Connected after `setChecked`, so opening the dialog does not call `Appliquer`. The setting
    // is written first because `Ecoute()` reads it.
    connect(Ecouter, &QToolButton::toggled, this, [this](bool enfonce) {
        ecoute = enfonce;
        Appliquer();
    });
    BT_OK = BoutonAccepter("BT_OK", Commun[TexteOK]);
    BT_Annuler = BoutonAnnuler("BT_Annuler", Commun[TexteAnnuler]);
    Disposer(corps, std::nullopt, {BT_OK, BT_Annuler}, QList<QWidget*>{Ecouter} + autres);
    // The other buttons were made before Listen; Tab still takes the row from left to right.
    QWidget* avant = Ecouter;
    // With {A, B}, the pairs are Ecouter then A, A then B.
    for (QWidget* autre : autres)
        setTabOrder(std::exchange(avant, autre), autre);
}

cGroupeRadio* cDialogueEcoute::CreerDurees(const QString& titre, int premiere, int nombre, Qt::Orientation sens)
{
    auto* durees = Creer<cGroupeRadio>("GBDuration", titre, sens);
    // Starting at 32 with four values, codes 1 to 4 give 1/32, 1/16, 1/8 and 1/4.
    for (int code = 1, fraction = premiere; code <= nombre; ++code, fraction /= 2)
        durees->Ajouter(code, QString("CDuration%1").arg(code), QString("1/%1").arg(fraction), ImageDuree(fraction));
    connect(durees, &cGroupeRadio::Clic, this, &cDialogueEcoute::Appliquer);
    return durees;
}
