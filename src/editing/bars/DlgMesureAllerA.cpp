/*
 * Asks for a bar number, starting from the current one, and returns it only if the dialog is
 * accepted. `Valider` holds the number between 1 and the count of bars.
 */
#include "editing/bars/DlgMesureAllerA.h"

#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace {

/// Language patches have no section for this dialog.
class TFMesureAllerA : public cDialogue {
public:
    TFMesureAllerA(QWidget* parent, const cTextes& textes, int actuelle, int nbMesures)
        : cDialogue(parent, textes, "TFMesureAllerA"), NbMesures(nbMesures)
    {
        setWindowTitle("Go to bar...");
        NumBar->setText(QString::number(actuelle));

        auto* corps = new QHBoxLayout;
        corps->addWidget(Etiquette("Lab_Mesure", "Bar", NumBar));
        corps->addWidget(NumBar);
        Disposer(corps, std::nullopt, {BoutonAccepter("BT_OK", "OK"), BoutonAnnuler("BT_Annuler", "Cancel")});
        PremierFocus(NumBar);
    }

    std::optional<int> Demander() { return Executer() ? std::optional(Numero()) : std::nullopt; }

private:
    // `toInt` gives 0 for text that is empty, not a number or too large for an int, so `Valider`
    // refuses all of these with its lower bound alone.
    int Numero() const { return NumBar->text().toInt(); }
    bool Valider() override { return (Numero() >= 1 && Numero() <= NbMesures) || Refuser(NumBar); }

    int NbMesures;
    QLineEdit* NumBar = Creer<QLineEdit>("NumBar");
};

} // namespace

std::optional<int> DemanderNumeroMesure(QWidget* parent, const cTextes& textes, int actuelle, int nbMesures)
{
    return TFMesureAllerA(parent, textes, actuelle, nbMesures).Demander();
}
