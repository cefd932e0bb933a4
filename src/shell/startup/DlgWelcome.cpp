/*
 * Shows a dialog that asks for a language and returns the name of the one taken. The first
 * `NbLanguesFournies` entries of the list become buttons, the others rows of a list box. A button
 * records its rank and closes the dialog at once, while a row needs OK or a double click.
 * `Demander` runs the dialog, then works out the answer from the state its controls were left in,
 * so leaving without a choice still yields a language.
 */
#include "shell/startup/DlgWelcome.h"

#include "platform/Text.h"
#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QListWidget>

namespace {

class TFWelcome : public cDialogue {
public:
    TFWelcome(const cTextes& anglais, const std::vector<TLangue>& langues)
        : cDialogue(nullptr, anglais, "TFWelcome"), langues(langues)
    {
        setWindowTitle(NomProduit);
        auto* logo = new QLabel;
        logo->setPixmap(Icone("Logo").pixmap({72, 72}, devicePixelRatio()));
        auto* fournies = new QHBoxLayout;
        // The entries are read without a test, so `langues` must hold at least `NbLanguesFournies`
        // of them.
        for (std::size_t rang = 0; rang < NbLanguesFournies; ++rang)
            fournies->addWidget(BoutonLangue(rang));
        for (std::size_t rang = NbLanguesFournies; rang < langues.size(); ++rang)
            ListBox1->addItem(platform::toQString(langues[rang].Nom));
        ListBox1->setFixedHeight(4 * fontMetrics().lineSpacing() + 8);

        auto* corps = new QVBoxLayout;
        corps->addWidget(logo, 0, Qt::AlignHCenter);
        corps->addSpacing(8);
        corps->addLayout(fournies);
        corps->addSpacing(8);
        corps->addWidget(Etiquette("Label1", "Other languages available :"));
        corps->addWidget(ListBox1);

        BT_OK = Bouton("BT_OK", "&OK");
        BT_OK->setEnabled(false);
        Disposer(corps, TAide::Langue, {BT_OK});
        connect(BT_OK, &QPushButton::clicked, this, &TFWelcome::accept);
        connect(ListBox1, &QListWidget::itemDoubleClicked, BT_OK, &QPushButton::click);
        connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
            BT_OK->setEnabled(!ListBox1->selectedItems().isEmpty());
            // Once a row is selected, Enter means OK and no longer the first language button.
            BT_OK->setDefault(BT_OK->isEnabled());
        });
    }

    std::string Demander()
    {
        Executer();
        if (Choix)
            return langues[*Choix].Nom;
        // OK is enabled only while a row is selected, so `currentRow` is valid here. The rows
        // start after the button languages: row 2 is entry `NbLanguesFournies` + 2.
        if (BT_OK->isEnabled())
            return langues[NbLanguesFournies + static_cast<std::size_t>(ListBox1->currentRow())].Nom;
        // The result of the search is used untested: at least one entry must be installed.
        return std::ranges::find_if(langues, &TLangue::Installee)->Nom;
    }

private:
    QPushButton* BoutonLangue(std::size_t rang)
    {
        auto* bouton = Creer<QPushButton>(QString("BitBtn%1").arg(rang + 1), platform::toQString(langues[rang].Nom));
        bouton->setEnabled(langues[rang].Installee);
        bouton->setMinimumSize(96, 40);
        bouton->setDefault(rang == 0);
        if (rang == 0)
            PremierFocus(bouton);
        connect(bouton, &QPushButton::clicked, this, [this, rang] {
            Choix = rang;
            accept();
        });
        return bouton;
    }

    // A reference, not a copy: the caller's list must outlive the dialog.
    const std::vector<TLangue>& langues;
    std::optional<std::size_t> Choix;
    QListWidget* ListBox1 = Creer<QListWidget>("ListBox1");
};

} // namespace

std::string DemanderLangue(const std::filesystem::path& repertoireProg, const std::vector<TLangue>& langues)
{
    cTextes anglais;
    anglais.CheminAide = CheminFichierAide(repertoireProg, TLangueAide::Anglais);
    return TFWelcome(anglais, langues).Demander();
}
