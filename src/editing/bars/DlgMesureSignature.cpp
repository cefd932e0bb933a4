/*
 * Asks for a time signature with two editable lists stacked as a fraction, beside a check box
 * whose state is returned as `JusquALaFin`. The lists hold the only terms that are allowed, but
 * the user may also type, so the value is read from the text and not from the selected row.
 * `Valider` accepts the text only when its number is in the list, and `Demander` then builds the
 * result from the same reading.
 */
#include "editing/bars/DlgMesureSignature.h"

#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>

namespace {

constexpr int MaxTerme = 32;

/// 0 when the text is no whole number.
int Terme(const QComboBox* liste)
{
    // `toInt` gives 0 for unreadable text, and since neither list contains 0, `TermePropose` turns
    // it down.
    return liste->currentText().toInt();
}

bool TermePropose(const QComboBox* liste)
{
    // The number is looked up, not the raw text: a typed "04" passes as 4, while a denominator of
    // 5 is not found.
    return liste->findText(QString::number(Terme(liste))) >= 0;
}

void Presenter(QComboBox* liste, int terme)
{
    liste->setEditable(true);
    // Otherwise Enter would add the typed text to the list, and `TermePropose` would then find it
    // there.
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setCompleter(nullptr); // it would turn a mistyped 3 into 32
    liste->setMinimumContentsLength(4);
    // A term that is not listed gives index -1, which empties the field; the text must therefore
    // be set afterwards.
    liste->setCurrentIndex(liste->findText(QString::number(terme)));
    liste->setEditText(QString::number(terme));
}

class TFMesureSignature : public cDialogue {
public:
    TFMesureSignature(QWidget* parent, const cTextes& textes, TSignature actuelle)
        : cDialogue(parent, textes, "TFMesureSignature")
    {
        const cSection section = Section("DLG_TIMES_000");
        setWindowTitle(section[1]);
        ApplyAll->setText(section[2]);
        for (int terme = 1; terme <= MaxTerme; ++terme)
            SignNum->addItem(QString::number(terme));
        // Doubling gives the denominators 1, 2, 4, 8, 16 and 32.
        for (int terme = 1; terme <= MaxTerme; terme *= 2)
            SignDen->addItem(QString::number(terme));
        Presenter(SignNum, actuelle.Numerateur);
        Presenter(SignDen, actuelle.Denominateur);

        auto* barre = Creer<QFrame>("Barre");
        barre->setFrameShape(QFrame::HLine);
        auto* fraction = new QVBoxLayout;
        fraction->addWidget(SignNum);
        fraction->addWidget(barre);
        fraction->addWidget(SignDen);
        auto* corps = new QHBoxLayout;
        corps->addLayout(fraction);
        corps->addSpacing(16);
        corps->addWidget(ApplyAll, 1);
        Disposer(corps);
        Raccourcis({BT_OK, BT_Annuler, ApplyAll});
        PremierFocus(SignNum);
    }

    std::optional<TChoixSignature> Demander()
    {
        if (!Executer())
            return std::nullopt;
        return TChoixSignature{{Terme(SignNum), Terme(SignDen)}, ApplyAll->isChecked()};
    }

private:
    bool Valider() override { return (TermePropose(SignNum) && TermePropose(SignDen)) || Refuser(SignNum); }

    QComboBox* SignNum = Creer<QComboBox>("SignNum");
    QComboBox* SignDen = Creer<QComboBox>("SignDen");
    QCheckBox* ApplyAll = Creer<QCheckBox>("ApplyAll");
};

} // namespace

std::optional<TChoixSignature> DemanderSignature(QWidget* parent, const cTextes& textes, TSignature actuelle)
{
    return TFMesureSignature(parent, textes, actuelle).Demander();
}
