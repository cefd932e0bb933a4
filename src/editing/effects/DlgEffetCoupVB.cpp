/*
 * Asks for a depth typed in tones and returns it as a whole number in units of `UnTon` per tone.
 * The text of `Ed_CVB` is the only state: `Profondeur` parses it each time, and the step buttons
 * write it back through `Afficher`. The key filter and `Afficher` both use the user's decimal
 * separator, so typed and computed values look alike.
 */
#include "editing/effects/DlgEffetCoupVB.h"

#include "score/model/uArrondi.h"
#include "score/model/uEffets_Note.h"
#include "settings/uRoutines.h"
#include "widgets/uChampNumerique.h"
#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace {

constexpr int DemiTon = UnTon / 2;
constexpr int MaxCoupVB = 6 * UnTon;
constexpr TCadence CadenceCoupVB{.Rapide = 130, .TresRapide = 130, .GrandPas = 1, .NbPasLents = 1};

/// Takes three digits or decimal separators, and writes a point or a comma as the user's own separator.
class cFiltreDecimal : public QRegularExpressionValidator {
public:
    explicit cFiltreDecimal(QObject* parent) : QRegularExpressionValidator(QRegularExpression("[0-9.,]{0,3}"), parent)
    {
    }

    State validate(QString& texte, int& position) const override
    {
        // The replacement comes before the pattern check and swaps one character for one, so
        // neither the length nor the cursor position shifts. A locale whose separator is not a
        // comma gets a point.
        texte.replace(QRegularExpression("[.,]"), QLocale().decimalPoint() == "," ? "," : ".");
        return QRegularExpressionValidator::validate(texte, position);
    }
};

class TFEffetCoupVB : public cDialogue {
public:
    TFEffetCoupVB(QWidget* parent, const cTextes& textes, int proposee) : cDialogue(parent, textes, "TFEffetCoupVB")
    {
        const cSection section = Section("DLG_STROKV_000");
        setWindowTitle(section[1]);
        auto* Valeur = Etiquette("Valeur", section[2], Ed_CVB);
        Ed_CVB->setValidator(new cFiltreDecimal(this));
        Ed_CVB->setFixedWidth(fontMetrics().horizontalAdvance("00000") + 12);
        Afficher(proposee);

        auto* CVB = Creer<cBoutonsRepetition>("CVB", CadenceCoupVB);
        CVB->SuivreTouches(Ed_CVB);
        connect(CVB, &cBoutonsRepetition::Clic, this, [this](int sens) {
            if (sens > 0 ? Profondeur() < MaxCoupVB : Profondeur() > DemiTon)
                Avancer(Profondeur() + sens * DemiTon);
        });
        // `pas` counts semitones and carries the direction. The result is held between half a tone
        // and six tones: two steps up from 5.5 give 6, not 6.5.
        connect(CVB, &cBoutonsRepetition::Repetition, this,
                [this](int pas) { Avancer(std::clamp(Profondeur() + pas * DemiTon, DemiTon, MaxCoupVB)); });

        auto* corps = new QHBoxLayout;
        corps->setSpacing(1);
        corps->addWidget(Valeur, 1);
        corps->addSpacing(8);
        corps->addWidget(Ed_CVB);
        corps->addWidget(CVB);
        Disposer(corps);
        Raccourcis({BT_OK, BT_Annuler, Valeur});
        PremierFocus(Ed_CVB);
    }

    std::optional<int> Demander() { return Executer() ? std::optional(Profondeur()) : std::nullopt; }

private:
    /// 0 when the text is no number.
    int Profondeur() const { return Arrondir(TexteVersReel(Ed_CVB->text()) * UnTon); }
    /// With the user's own decimal separator, as the key filter writes it.
    void Afficher(int profondeur)
    {
        constexpr int Chiffres = 3;
        // The 'g' format drops trailing zeros, so one and a half tones shows as 1.5 and two tones
        // as 2, within the three characters the filter takes.
        Ed_CVB->setText(QLocale().toString(static_cast<double>(profondeur) / UnTon, 'g', Chiffres));
    }

    void Avancer(int profondeur)
    {
        // An empty field stays empty when the buttons are used; they only adjust a value that is
        // there.
        if (!Ed_CVB->text().isEmpty())
            Afficher(profondeur);
    }

    // An empty or unreadable text counts as 0 and is refused here. Typed depths may be smaller
    // than the half tone at which the buttons stop, but six tones is the limit for both.
    bool Valider() override { return (Profondeur() > 0 && Profondeur() <= MaxCoupVB) || Refuser(Ed_CVB); }

    QLineEdit* Ed_CVB = Creer<QLineEdit>("Ed_CVB");
};

} // namespace

std::optional<int> DemanderCoupVB(QWidget* parent, const cTextes& textes, int proposee)
{
    return TFEffetCoupVB(parent, textes, proposee).Demander();
}
