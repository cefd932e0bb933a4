/*
 * Edits two sets of information on two tabs, the score's own and the default one, both built by
 * `AjouterPage` from a table of fields. Each page keeps a copy of its initial values beside its
 * controls. After OK, `Lire` starts from that copy and overwrites what the controls cover. Text
 * goes from Windows-1252 to the controls and back again when read.
 */
#include "editing/information/DlgPartitionProprietes.h"

#include "platform/Text.h"
#include "score/model/uLimites.h"
#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <span>

namespace {

// Describes one line edit: its object name, its label's object name, the index of the label's text
// in the section, and the member it edits. The member pointer lets filling and reading work
// without naming each field.
struct TRubrique {
    const char* Saisie;
    const char* Etiquette;
    int Position;
    std::string cInformations::*Champ;
};

// The order is that of the form's rows. The first two entries must stay the title and the
// subtitle, because the default page leaves them out by count.
constexpr TRubrique Rubriques[] = {
    {"Title", "Lab_Titre", 3, &cInformations::Titre},
    {"SubTitle", "Lab_SousTitre", 4, &cInformations::SousTitre},
    {"Artist", "Lab_Artiste", 5, &cInformations::Artiste},
    {"Album", "Lab_Album", 6, &cInformations::Album},
    {"Author", "Lab_Auteur", 7, &cInformations::Auteur},
    {"Copyright", "Lab_Copyright", 8, &cInformations::Droits},
    {"Tab", "Lab_Tab", 9, &cInformations::Tab},
    {"Instructions", "Lab_Instructions", 10, &cInformations::Instructions},
};

/// How the two pages differ.
struct TModelePage {
    const char* Nom;
    std::span<const TRubrique> Rubriques;
    // The suffixes keep object names distinct between the pages: `Artist` and `Lab_Artiste` on the
    // first become `Artist_Def` and `Lab_Artiste2` on the second.
    const char* SuffixeSaisie;
    const char* SuffixeEtiquette;
    std::array<const char*, 2> Images;
};

constexpr TModelePage PagePartition{"TabSheet1", Rubriques, "", "", {"TripletIm1", "TripletIm2"}};
constexpr TModelePage PageParDefaut{"TabSheet2", std::span(Rubriques).subspan(2), "_Def", "2", {"Image3", "Image4"}};

/// A paragraph too long for one line of a score file goes on in the next, after a whole word if it can.
std::vector<std::string> LignesDeNotice(const QString& texte)
{
    // Converted before cutting, so that the limit counts bytes of the encoded text and not QString
    // characters.
    const std::string octets = platform::toWindows1252(texte);
    std::vector<std::string> lignes;
    for (std::string_view ligne : platform::splitLines(octets)) {
        while (ligne.size() > MaxInformation) {
            // The search includes index `MaxInformation`, so a word that ends exactly at the limit
            // stays whole. If the limit were 10, "abcdefghij klm" would give "abcdefghij" and
            // "klm". The blank at the cut is dropped; without a blank the cut falls at the limit
            // and nothing is dropped.
            const std::size_t blanc = ligne.rfind(' ', MaxInformation);
            const bool entreMots = blanc != std::string_view::npos;
            lignes.emplace_back(ligne.substr(0, entreMots ? blanc : MaxInformation));
            ligne.remove_prefix(entreMots ? blanc + 1 : MaxInformation);
        }
        // Takes the remainder, or the whole of a line that fits; an empty one is kept too.
        lignes.emplace_back(ligne);
    }
    return lignes;
}

/// A few lines of text, which grow with the dialog.
class cMemo : public QPlainTextEdit {
public:
    cMemo()
    {
        // Tab moves to the next control instead of being typed into the notice.
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    QSize sizeHint() const override { return {360, 6 * fontMetrics().height()}; }
};

class TFPartitionProprietes : public cDialogue {
public:
    TFPartitionProprietes(QWidget* parent, const cTextes& textes, const TChoixInformations& actuelles)
        : cDialogue(parent, textes, "TFPartitionProprietes")
    {
        setWindowTitle(section[1]);
        partition = AjouterPage(PagePartition, section[1], actuelles.Partition);
        parDefaut = AjouterPage(PageParDefaut, section[2], actuelles.ParDefaut);
        auto* Label_Defaut = Etiquette("Label_Defaut", section[13]);
        Label_Defaut->setContentsMargins(0, 4, 0, 8);
        // The form exists only once `AjouterPage` has returned; row 0 puts the note above the
        // fields already added.
        parDefaut.Formulaire->insertRow(0, Label_Defaut);

        auto* corps = new QVBoxLayout;
        corps->addWidget(PageControl1);
        Disposer(corps, TAide::Informations);
        Raccourcis({BT_OK, BT_Annuler});
        // The first entry is the title, as in `Rubriques`.
        PremierFocus(partition.Saisies.front().second);
    }

    std::optional<TChoixInformations> Demander()
    {
        return Executer() ? std::optional(TChoixInformations{Lire(partition), Lire(parDefaut)}) : std::nullopt;
    }

private:
    // `Initiales` is a copy, so values without a control on the page, such as the default page's
    // title and subtitle, come back from `Lire` unchanged.
    struct TPage {
        cInformations Initiales;
        QFormLayout* Formulaire = nullptr;
        std::vector<std::pair<std::string cInformations::*, QLineEdit*>> Saisies;
        QPlainTextEdit* Notice = nullptr;
        QCheckBox* TripletFeel = nullptr;
    };

    TPage AjouterPage(const TModelePage& modele, const QString& titre, const cInformations& informations)
    {
        auto* feuille = Creer<QWidget>(modele.Nom);
        PageControl1->addTab(feuille, titre);
        TPage page{informations, new QFormLayout(feuille)};
        const auto ajouter = [&](const QString& etiquette, int position, QWidget* controle) {
            page.Formulaire->addRow(Etiquette(etiquette + modele.SuffixeEtiquette, section[position]), controle);
        };

        for (const TRubrique& rubrique : modele.Rubriques) {
            auto* saisie = Creer<QLineEdit>(QString(rubrique.Saisie) + modele.SuffixeSaisie,
                                            platform::fromWindows1252(informations.*rubrique.Champ));
            // Setting the text leaves the cursor at its end; a long value would then show its tail
            // instead of its beginning.
            saisie->setCursorPosition(0);
            page.Saisies.emplace_back(rubrique.Champ, saisie);
            ajouter(rubrique.Etiquette, rubrique.Position, saisie);
        }

        page.Notice = Creer<cMemo>(QString("Notice") + modele.SuffixeSaisie);
        QStringList lignes;
        for (const std::string& ligne : informations.Notice)
            lignes << platform::fromWindows1252(ligne);
        // `setPlainText` also leaves the document marked as unmodified, and `Lire` depends on that
        // to tell whether the user edited the notice.
        page.Notice->setPlainText(lignes.join('\n'));
        ajouter("Lab_Notice", 11, page.Notice);

        page.TripletFeel = Creer<QCheckBox>(QString("TripletFeel") + modele.SuffixeSaisie, section[12]);
        page.TripletFeel->setChecked(informations.TripletFeel);
        page.Formulaire->addRow(QString(), RangeeTripletFeel(modele, page.TripletFeel));
        return page;
    }

    /// Two even eighths are played as a triplet's quarter and eighth.
    QLayout* RangeeTripletFeel(const TModelePage& modele, QCheckBox* caseACocher)
    {
        const auto image = [&](const char* nom, const char* icone) {
            auto* bouton = Creer<QToolButton>(nom);
            bouton->setIcon(Icone(icone));
            bouton->setIconSize({28, 28});
            bouton->setAutoRaise(true);
            bouton->setFocusPolicy(Qt::NoFocus);
            // A click on either picture has the same effect as one on the check box.
            connect(bouton, &QToolButton::clicked, caseACocher, &QCheckBox::toggle);
            return bouton;
        };
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(caseACocher);
        rangee->addWidget(image(modele.Images[0], "Croches_Egales"));
        rangee->addWidget(Etiquette({}, "="));
        rangee->addWidget(image(modele.Images[1], "Croches_Ternaires"));
        rangee->addStretch();
        return rangee;
    }

    static cInformations Lire(const TPage& page)
    {
        cInformations informations = page.Initiales;
        // The cut comes after the conversion, so `MaxInformation` counts bytes here as it does in
        // `LignesDeNotice`.
        for (const auto& [champ, saisie] : page.Saisies)
            informations.*champ = platform::toWindows1252(saisie->text()).substr(0, MaxInformation);
        // An untouched notice keeps its initial lines exactly; reading it back would convert it
        // and split any overlong line again.
        if (page.Notice->document()->isModified())
            informations.Notice = LignesDeNotice(page.Notice->toPlainText());
        informations.TripletFeel = page.TripletFeel->isChecked();
        return informations;
    }

    // This and `PageControl1` are initialised before the constructor's body, which needs both to
    // add the pages.
    const cSection section = Section("DLG300_SCORE_INFO_000");
    QTabWidget* PageControl1 = Creer<QTabWidget>("PageControl1");
    TPage partition;
    TPage parDefaut;
};

} // namespace

std::optional<TChoixInformations> DemanderInformations(QWidget* parent, const cTextes& textes,
                                                       const TChoixInformations& actuelles)
{
    return TFPartitionProprietes(parent, textes, actuelles).Demander();
}
