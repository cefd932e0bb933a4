/*
 * Asks for a repeat count and for the last pass of an alternate ending, through two dialog classes
 * kept private here. Each constructor creates and lays out the controls on top of `cDialogue`, and
 * `Demander` runs the dialog and hands back the field's value, or nothing unless it was accepted.
 * `Valider` holds each dialog's own rule on which entries may pass.
 */
#include "editing/bars/DlgMesureRenvois.h"

#include "widgets/DlgMyMsg.h"
#include "widgets/uChampNumerique.h"
#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace {

constexpr int MaxPassages = 99;

class TFMesureRenvoiFin : public cDialogue {
public:
    TFMesureRenvoiFin(QWidget* parent, const cTextes& textes) : cDialogue(parent, textes, "TFMesureRenvoiFin")
    {
        const cSection section = Section("DLG_REPE_000");
        setWindowTitle(section[1]);
        Ed_NbRenv->DefinirValeur(1);
        auto* NbRenv = Etiquette("NbRenv", section[2], Ed_NbRenv);

        auto* corps = new QHBoxLayout;
        corps->addWidget(NbRenv, 1);
        corps->addWidget(Ed_NbRenv);
        Disposer(corps);
        DefinirAide(TAide::Renvois);
        Raccourcis({BT_OK, BT_Annuler, NbRenv});
        PremierFocus(Ed_NbRenv);
    }

    // An accepted 0 comes back as a value and a cancel as an empty optional, so callers must test
    // for presence before they look at the number.
    std::optional<int> Demander() { return Executer() ? Ed_NbRenv->Valeur() : std::nullopt; }

private:
    // A typed 0 closes no repeat. A refused count is left unselected, to be corrected rather than retyped.
    bool Valider() override
    {
        // The bounds start at 1, so 0 needs its own test. A field without a value compares unequal
        // to 0 and is not let through by that second test.
        if (Ed_NbRenv->DansLesBornes() || Ed_NbRenv->Valeur() == 0)
            return true;
        MsgSaisieIncorrecte(this, Textes);
        Ed_NbRenv->setFocus();
        return false;
    }

    // This initializer runs before the constructor's body, which can therefore fill and place the
    // field at once.
    cChampNumerique* Ed_NbRenv = Creer<cChampNumerique>("Ed_NbRenv", 1, MaxPassages, 2);
};

class TFMesureRepet : public cDialogue {
public:
    TFMesureRepet(QWidget* parent, const cTextes& textes, int premiere) : cDialogue(parent, textes, "TFMesureRepet")
    {
        const cSection section = Section("DLG_DIFE_000");
        setWindowTitle(section[1]);
        // The first ending of the bar, shown for reading only: it follows from the endings before it.
        auto* Ed_De = Creer<QLineEdit>("Ed_De", QString::number(premiere));
        Ed_De->setReadOnly(true);
        Ed_De->setFocusPolicy(Qt::NoFocus);
        // Takes the width of the editable field, so that both ends of "from ... to" look alike.
        Ed_De->setFixedWidth(Ed_NbRepet->Saisie()->minimumWidth());
        // Accepting at once gives an ending for a single pass: with `premiere` at 2, the answer is
        // 2.
        Ed_NbRepet->DefinirValeur(premiere);

        auto* corps = new QHBoxLayout;
        corps->addStretch();
        corps->addWidget(Ed_De);
        corps->addWidget(Etiquette("Lab_a", section[2]));
        corps->addWidget(Ed_NbRepet);
        corps->addStretch();
        Disposer(corps);
        DefinirAide(TAide::Renvois);
        Raccourcis({BT_OK, BT_Annuler});
        PremierFocus(Ed_NbRepet);
    }

    std::optional<int> Demander() { return Executer() ? Ed_NbRepet->Valeur() : std::nullopt; }

private:
    bool Valider() override { return Ed_NbRepet->DansLesBornes() || Refuser(Ed_NbRepet); }

    cChampNumerique* Ed_NbRepet = Creer<cChampNumerique>("Ed_NbRepet", 1, MaxPassages, 2);
};

} // namespace

std::optional<int> DemanderRenvoiFin(QWidget* parent, const cTextes& textes)
{
    return TFMesureRenvoiFin(parent, textes).Demander();
}

std::optional<int> DemanderRepetition(QWidget* parent, const cTextes& textes, int premiere)
{
    return TFMesureRepet(parent, textes, premiere).Demander();
}
