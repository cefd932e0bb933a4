/*
 * Shows a message with an image and a choice of buttons, and returns the answer. `MyMsgDlg` picks
 * the parent, builds the dialog and has it ask; the buttons are made only then, because they
 * depend on the question. A click or Escape stores its answer before ending the dialog, and a box
 * closed in another way leaves the initial one. The remaining functions fix the title, kind and
 * buttons for common cases.
 */
#include "widgets/DlgMyMsg.h"

#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>

namespace {

// In the order of `TGenreMessage`, whose value is the index.
constexpr const char* NomsImages[] = {"Image_War", "Image_Err", "Image_Inf", "Image_Conf"};

// Serves for one question: `Demander` adds its buttons to the row, so a second call would add them
// again.
class TFMyMsg : public cDialogue {
public:
    TFMyMsg(QWidget* parent, const cTextes& textes, const QString& titre, const QString& texte, TGenreMessage genre)
        : cDialogue(parent, textes, "TFMyMsg")
    {
        setWindowTitle(titre);
        const char* nomImage = NomsImages[static_cast<int>(genre)];
        auto* image = Creer<QLabel>(nomImage);
        image->setPixmap(Icone(nomImage).pixmap(32));

        constexpr int LargeurMax = 425;
        auto* message = Etiquette("Texte", texte);
        message->setWordWrap(true);
        const QRect place(0, 0, LargeurMax, QWIDGETSIZE_MAX);
        // The label is as wide as the wrapped text needs, plus two pixels, so a short message
        // gives a narrow box and a long one wraps at about 425 pixels.
        message->setFixedWidth(fontMetrics().boundingRect(place, Qt::TextWordWrap, texte).width() + 2);

        auto* haut = new QHBoxLayout;
        haut->setSpacing(16);
        haut->addWidget(image);
        haut->addWidget(message, 1, Qt::AlignLeft);

        auto* ensemble = new QVBoxLayout(this);
        // The box follows its contents and the user cannot resize it.
        ensemble->setSizeConstraint(QLayout::SetFixedSize);
        ensemble->setContentsMargins(16, 16, 16, 12);
        ensemble->setSpacing(20);
        ensemble->addLayout(haut);
        // The row is still empty here; `Demander` fills it before the box is run.
        ensemble->addLayout(rangee);
    }

    TReponse Demander(TBoutons offerts, TReponse parDefaut)
    {
        boutons = offerts;
        rangee->setSpacing(10);
        rangee->addStretch();
        // All four buttons are created and those not offered are hidden, so none of the pointers
        // used below is null.
        QPushButton* ok = Offrir("BT_OK", TexteOK, TReponse::OK, boutons == TBoutons::OK);
        QPushButton* oui = Offrir("BT_Oui", TexteOui, TReponse::Oui, boutons != TBoutons::OK);
        QPushButton* non = Offrir("BT_Non", TexteNon, TReponse::Non, boutons != TBoutons::OK);
        QPushButton* annuler =
            Offrir("BT_Annuler", TexteAnnuler, TReponse::Annuler, boutons == TBoutons::OuiNonAnnuler);
        rangee->addStretch();
        Raccourcis({ok, annuler, oui, non});

        // In the order of `TReponse`, because the default answer is used as the index.
        QPushButton* const parReponse[] = {ok, oui, non, annuler};
        // With OK alone the requested default is ignored; its usual value, `Oui`, would pick a
        // hidden button.
        QPushButton* premier = boutons == TBoutons::OK ? ok : parReponse[static_cast<int>(parDefaut)];
        premier->setDefault(true);
        PremierFocus(premier);
        Executer();
        return reponse;
    }

private:
    QPushButton* Offrir(const char* nom, TTexteCommun texte, TReponse valeur, bool visible)
    {
        auto* bouton = Creer<QPushButton>(nom, Commun[texte]);
        // An explicit hide holds when the dialog is shown, and the layout leaves no room for a
        // hidden button.
        bouton->setHidden(!visible);
        rangee->addWidget(bouton);
        connect(bouton, &QPushButton::clicked, this, [this, valeur] { Repondre(valeur); });
        return bouton;
    }

    // Ends with `accept` for a refusal too: the answer lies in `reponse`, not in the dialog's
    // result code.
    void Repondre(TReponse valeur)
    {
        reponse = valeur;
        accept();
    }

    void keyPressEvent(QKeyEvent* evenement) override
    {
        // Escape is kept from the base class, where a dialog would be rejected without a stored
        // answer. With OK alone it does nothing.
        if (evenement->key() != Qt::Key_Escape)
            cDialogue::keyPressEvent(evenement);
        else if (boutons != TBoutons::OK)
            Repondre(boutons == TBoutons::OuiNon ? TReponse::Non : TReponse::Annuler);
    }

    QHBoxLayout* rangee = new QHBoxLayout;
    TBoutons boutons = TBoutons::OK;
    // What the caller gets when the box is closed without a choice.
    TReponse reponse = TReponse::Annuler;
};

} // namespace

TReponse MyMsgDlg(QWidget* parent, const cTextes& textes, const QString& titre, const QString& texte,
                  TGenreMessage genre, TBoutons boutons, TReponse parDefaut)
{
    // Above whatever dialog is open, even when the main window is the one that speaks.
    if (QWidget* dialogue = QApplication::activeModalWidget(); dialogue && dialogue->inherits("cDialogue"))
        parent = dialogue;
    return TFMyMsg(parent, textes, titre, texte, genre).Demander(boutons, parDefaut);
}

void MsgErreur(QWidget* parent, const cTextes& textes, const QString& texte)
{
    MyMsgDlg(parent, textes, textes.Traduire("Dlg-Erreur"), texte, TGenreMessage::Erreur);
}

void MsgSaisieIncorrecte(QWidget* parent, const cTextes& textes)
{
    MsgErreur(parent, textes, textes.Traduire("Dlg-SaisieIncorrecte"));
}

bool Confirmer(QWidget* parent, const cTextes& textes, const QString& question, TReponse parDefaut)
{
    // `Annuler`, from closing the box, counts as no. Passing `Non` as the default makes it the
    // default button.
    return MyMsgDlg(parent, textes, textes.Traduire("Dlg-Confirmation"), question, TGenreMessage::Confirmation,
                    TBoutons::OuiNon, parDefaut) == TReponse::Oui;
}
