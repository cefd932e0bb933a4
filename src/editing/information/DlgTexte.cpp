/*
 * Asks for one line of text, filled from a Windows-1252 string and converted back on acceptance,
 * so callers never handle a QString. A cancelled dialog gives `nullopt`, which is distinct from an
 * empty text.
 */
#include "editing/information/DlgTexte.h"

#include "platform/Text.h"
#include "score/model/uLimites.h"
#include "widgets/uDialogue.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace {

class TFText : public cDialogue {
public:
    TFText(QWidget* parent, const cTextes& textes, const std::string& actuel) : cDialogue(parent, textes, "TFText")
    {
        const cSection section = Section("DLG_TXT_000");
        setWindowTitle(section[1]);
        auto* Texte = Etiquette("Texte", section[2], Ed_Text);
        // QLineEdit cuts whatever exceeds this length, the initial text included, so no later
        // check is made in `Demander`.
        Ed_Text->setMaxLength(static_cast<int>(MaxTexteAccord));
        Ed_Text->setMinimumWidth(340);
        Ed_Text->setText(platform::fromWindows1252(actuel));

        auto* corps = new QVBoxLayout;
        corps->addWidget(Texte);
        corps->addWidget(Ed_Text);
        Disposer(corps, TAide::Texte);
        Raccourcis({BT_OK, BT_Annuler, Texte});
        PremierFocus(Ed_Text);
    }

    std::optional<std::string> Demander()
    {
        // The line edit is read only after `Executer` has returned true.
        return Executer() ? std::optional(platform::toWindows1252(Ed_Text->text())) : std::nullopt;
    }

private:
    QLineEdit* Ed_Text = Creer<QLineEdit>("Ed_Text");
};

} // namespace

std::optional<std::string> DemanderTexte(QWidget* parent, const cTextes& textes, const std::string& actuel)
{
    return TFText(parent, textes, actuel).Demander();
}
