/*
 * Ties radio buttons to integer codes by using each code as the button's id in a group, which also
 * keeps them exclusive.
 */
#include "widgets/uGroupeRadio.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

cGroupeRadio::cGroupeRadio(const QString& titre, Qt::Orientation sens)
    : QGroupBox(titre), boutons(new QButtonGroup(this))
{
    auto* file = new QBoxLayout(sens == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    file->setAlignment(Qt::AlignTop);
    if (sens == Qt::Horizontal)
        file->setSpacing(20); // or a caption would seem to belong to the next button
    // `idClicked` comes from clicks alone, so `Choisir` does not emit `Clic`.
    connect(boutons, &QButtonGroup::idClicked, this, &cGroupeRadio::Clic);
}

void cGroupeRadio::Ajouter(int code, const QString& nom, const QString& texte, const QIcon& image)
{
    auto* bouton = new QRadioButton(texte, this);
    bouton->setObjectName(nom);
    bouton->setIcon(image);
    bouton->setIconSize({24, 24});
    // Asked before the button joins the group, so only the first one finds it empty.
    bouton->setChecked(boutons->buttons().isEmpty());
    boutons->addButton(bouton, code);
    layout()->addWidget(bouton);
}

int cGroupeRadio::Code() const
{
    // Qt gives -1 when no button is ticked, as in an empty group, so -1 cannot serve as a code.
    return boutons->checkedId();
}

void cGroupeRadio::Choisir(int code)
{
    if (QAbstractButton* bouton = boutons->button(code))
        bouton->setChecked(true);
}

void AererTitres(const QList<QGroupBox*>& groupes)
{
    for (QGroupBox* groupe : groupes)
        groupe->setTitle(' ' + groupe->title() + ' ');
}
