#include "editing/ascii/uDialogueASCII.h"

#include "display/print/uImprimante.h"
#include "platform/Fonts.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>

cDialogueASCII::cDialogueASCII(QWidget* parent, const cTextes& textes, const char* nom, cImprimante& imprimante)
    : cDialogue(parent, textes, nom), MemoASCII(Creer<QPlainTextEdit>("MemoASCII")), imprimante(imprimante)
{
    MemoASCII->setFont(platform::makeFont("Courier", 9));
    MemoASCII->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoASCII->setTabChangesFocus(true);
    setSizeGripEnabled(true);
    // Room for the usual 80 columns.
    resize(630, 480);
}

QToolButton* cDialogueASCII::Outil(const char* nom, const char* icone, const QString& infoBulle)
{
    auto* bouton = Creer<QToolButton>(nom);
    bouton->setIcon(Icone(icone));
    bouton->setIconSize({22, 22});
    bouton->setAutoRaise(true);
    bouton->setToolTip(infoBulle);
    return bouton;
}

QToolButton* cDialogueASCII::OutilImprimer(const QString& infoBulle)
{
    QToolButton* bouton = Outil("BT_Imprimer", "Fichier_Imprimer", infoBulle);
    connect(bouton, &QToolButton::clicked, this, [this] {
        imprimante.ImprimerTexte(this, Textes, TitreImpression, MemoASCII->font(), MemoASCII->toPlainText());
    });
    return bouton;
}

QLayout* cDialogueASCII::AvecMemo(QLayout* outils)
{
    // The text was made before its tools; Tab still goes along the tools and then down into the text.
    QWidget* avant = nullptr;
    for (int rang = 0; rang < outils->count(); ++rang) {
        // A spin field is ordered by its edit; Qt leaves a label out of the order, and it would break the chain.
        QWidget* outil = outils->itemAt(rang)->widget();
        while (outil && outil->focusProxy())
            outil = outil->focusProxy();
        if (!outil || outil->focusPolicy() == Qt::NoFocus)
            continue;
        if (avant)
            setTabOrder(avant, outil);
        avant = outil;
    }
    if (avant)
        setTabOrder(avant, MemoASCII);

    auto* corps = new QVBoxLayout;
    corps->addLayout(outils);
    corps->addWidget(MemoASCII, 1);
    return corps;
}
