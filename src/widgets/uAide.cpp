/*
 * Opens the help viewer on a topic, either by a direct call or from the button made here.
 */
#include "widgets/uAide.h"

#include "platform/HelpViewer.h"
#include "settings/uTextes.h"
#include "widgets/uIcones.h"

#include <QToolButton>

void AfficherAide(QWidget* fenetre, const cTextes& textes, TAide sujet)
{
    platform::showHelp(fenetre, textes.CheminAide, static_cast<int>(sujet));
}

QToolButton* CreerBoutonAide(QWidget* parent, const cTextes& textes, TAide sujet)
{
    auto* bouton = new QToolButton(parent);
    bouton->setObjectName("BT_Aide");
    bouton->setProperty(ProprieteAide, static_cast<int>(sujet));
    bouton->setIcon(Icone("Aide"));
    bouton->setIconSize({20, 20});
    bouton->setAutoRaise(true);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setToolTip(cLectureTextes(textes).Section(SectionCommune)[TexteAide]);
    // The closure keeps a reference to `textes`, so the texts must outlive the button; with the
    // button as context, the connection ends when it is destroyed.
    QObject::connect(bouton, &QToolButton::clicked, bouton,
                     [bouton, &textes, sujet] { AfficherAide(bouton, textes, sujet); });
    return bouton;
}
