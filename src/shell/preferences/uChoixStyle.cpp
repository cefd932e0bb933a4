/*
 * Implements the font and colour choosers: a "..." button that opens a dialog, next to a sample of
 * the current value. A click runs the derived class's Demander(), which passes a confirmed choice
 * to DefinirValeur() to update both value and sample; the base then emits Change. DefinirValeur()
 * emits nothing itself, so a page can load a value without it counting as a user's edit.
 */
#include "shell/preferences/uChoixStyle.h"

#include "platform/Fonts.h"
#include "platform/Text.h"
#include "settings/uTextes.h"
#include "widgets/uBoiteCouleur.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>

namespace {

/// The dialog offers underlining and striking out, which a score has no use for, and no colour: swaps them.
void RemplacerEffets(QFontDialog& dialogue, cBoiteCouleur* couleur, const QString& titre, bool enCouleur)
{
    // The effects group is found as the parent of the first check box. If there is none, nothing
    // is replaced and the colour box stays hidden, still holding the colour it was given.
    const QList<QCheckBox*> effets = dialogue.findChildren<QCheckBox*>();
    auto* groupe = effets.isEmpty() ? nullptr : qobject_cast<QGroupBox*>(effets.first()->parent());
    if (!groupe)
        return;
    for (QCheckBox* effet : effets)
        effet->hide();
    groupe->setTitle(titre);
    groupe->layout()->addWidget(couleur);
    // The box was hidden explicitly, so adding it to a layout is not enough to make it visible.
    couleur->show();
    groupe->setEnabled(enCouleur);
}

} // namespace

cChoixStyle::cChoixStyle(const QString& nomBouton, const QString& nomExemple)
{
    auto* bouton = new QToolButton;
    bouton->setObjectName(nomBouton);
    bouton->setText("...");
    connect(bouton, &QToolButton::clicked, this, [this] {
        // Demander() is virtual, which is fine here: it runs on a click, after the derived object
        // has been built.
        if (Demander())
            emit Change();
    });
    exemple->setObjectName(nomExemple);
    exemple->setTextFormat(Qt::PlainText);
    // Without this the label would not paint the palette's Window colour, which the colour sample
    // relies on.
    exemple->setAutoFillBackground(true);
    exemple->setFrameShape(QFrame::StyledPanel);

    auto* rangee = new QHBoxLayout(this);
    rangee->setContentsMargins({});
    rangee->addWidget(bouton);
    rangee->addWidget(exemple, 1);
    setFocusProxy(bouton);
}

cChoixFonte::cChoixFonte(const QString& role, const cTextes& textes, bool enCouleur)
    : cChoixStyle("Modifier" + role, "LibEx" + role), textes(textes), role(role), enCouleur(enCouleur)
{
    // A huge font is cut off; it does not blow the window up.
    exemple->setMinimumWidth(255);
    exemple->setMaximumHeight(32);
    exemple->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void cChoixFonte::DefinirValeur(const TMyFont& nouvelle)
{
    fonte = nouvelle;
    exemple->setText(platform::fromWindows1252(fonte.Name) + " (0123456789)");
    exemple->setFont(fonte.Fonte());
    QPalette couleurs;
    couleurs.setColor(QPalette::Window, Qt::white);
    couleurs.setColor(QPalette::WindowText, VersQColor(fonte.Color));
    exemple->setPalette(couleurs);
}

bool cChoixFonte::Demander()
{
    QFont actuelle = fonte.Fonte();
    // Set in points because the result is read back with pointSize(), which gives -1 for a font
    // sized in pixels. The max() further down keeps the stored size at 1 or more.
    actuelle.setPointSize(fonte.Size);
    QFontDialog dialogue(this);
    dialogue.setObjectName(role);
    // The effects group can be searched for only among Qt's own widgets, which a native dialog
    // does not have.
    dialogue.setOptions(QFontDialog::DontUseNativeDialog);
    dialogue.setCurrentFont(actuelle);
    auto* couleur = new cBoiteCouleur;
    // Gives the box an owner at once, so it is destroyed with the dialog even when
    // RemplacerEffets() finds no place for it. Hiding it keeps it from floating over the dialog in
    // that case.
    couleur->setParent(&dialogue);
    couleur->hide();
    couleur->DefinirCouleur(enCouleur ? fonte.Color : 0);
    RemplacerEffets(dialogue, couleur, textes.Traduire("Pref-Couleur"), enCouleur);
    if (dialogue.exec() != QDialog::Accepted)
        return false;

    const QFont choisie = dialogue.selectedFont();
    // A stored name that an installed family stands in for stays as it is.
    const bool memeFamille = choisie.family() == platform::installedFamily(platform::fromWindows1252(fonte.Name));
    DefinirValeur({.Name = memeFamille ? fonte.Name : platform::toWindows1252(choisie.family()),
                   .Size = std::max(1, choisie.pointSize()),
                   .Bold = choisie.bold(),
                   .Italic = choisie.italic(),
                   // Ink on paper is black, whatever the dialog says.
                   .Color = enCouleur ? couleur->Couleur() : 0});
    return true;
}

cChoixCouleur::cChoixCouleur(const QString& role) : cChoixStyle("Modifier" + role, "Ex" + role), role(role)
{
    exemple->setMinimumWidth(48);
}

void cChoixCouleur::DefinirValeur(TCouleur nouvelle)
{
    couleur = nouvelle;
    QPalette couleurs;
    couleurs.setColor(QPalette::Window, VersQColor(couleur));
    exemple->setPalette(couleurs);
}

// Cancelling leaves the value and the sample untouched, so the base class emits no Change.
bool cChoixCouleur::Demander()
{
    QColorDialog dialogue(VersQColor(couleur), this);
    dialogue.setObjectName(role);
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    DefinirValeur(DepuisQColor(dialogue.selectedColor()));
    return true;
}
