/*
 * Builds the common frame of the dialogs and decides when one may close. The default button calls
 * `accept`, which asks the virtual `Valider` and closes only if it agrees; a check that fails
 * through `Refuser` puts the user back on the field. The help topic is kept as a property of the
 * dialog, from which F1 reads it.
 */
#include "widgets/uDialogue.h"

#include "widgets/DlgMyMsg.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

// `Commun` is read through `lecture`, so `lecture` must stay declared before it: members are
// initialised in the order of their declaration.
cDialogue::cDialogue(QWidget* parent, const cTextes& textes, const char* nom)
    : QDialog(parent), Textes(textes), lecture(textes), Commun(lecture.Section(SectionCommune))
{
    setObjectName(nom);
}

void cDialogue::accept()
{
    if (Valider())
        QDialog::accept();
}

QLabel* cDialogue::Etiquette(const QString& nom, const QString& texte, QWidget* cible)
{
    return CreerEtiquette(nom, texte, cible, this);
}

QPushButton* cDialogue::Bouton(const QString& nom, const QString& texte)
{
    auto* bouton = Creer<QPushButton>(nom, texte);
    // In a dialog a push button is auto-default unless told otherwise, and Enter would press it
    // when it has the focus.
    bouton->setAutoDefault(false);
    return bouton;
}

QPushButton* cDialogue::BoutonAccepter(const QString& nom, const QString& texte)
{
    auto* bouton = Creer<QPushButton>(nom, texte);
    bouton->setDefault(true);
    connect(bouton, &QPushButton::clicked, this, &cDialogue::accept);
    return bouton;
}

QPushButton* cDialogue::BoutonAnnuler(const QString& nom, const QString& texte)
{
    auto* bouton = Creer<QPushButton>(nom, texte);
    connect(bouton, &QPushButton::clicked, this, &cDialogue::reject);
    return bouton;
}

void cDialogue::Disposer(QLayout* corps, std::optional<TAide> aide)
{
    BT_OK = BoutonAccepter("BT_OK", Commun[TexteOK]);
    BT_Annuler = BoutonAnnuler("BT_Annuler", Commun[TexteAnnuler]);
    Disposer(corps, aide, {BT_OK, BT_Annuler});
}

void cDialogue::Disposer(QLayout* corps, std::optional<TAide> aide, const QList<QWidget*>& boutons,
                         const QList<QWidget*>& aGauche)
{
    auto* rangee = new QHBoxLayout;
    if (aide) {
        DefinirAide(*aide);
        rangee->addWidget(CreerBoutonAide(this, Textes, *aide));
    }
    for (QWidget* bouton : aGauche)
        rangee->addWidget(bouton);
    rangee->addStretch();
    for (QWidget* bouton : boutons)
        rangee->addWidget(bouton);

    // The strut below measures the window title, so a derived constructor must set the title
    // before it calls `Disposer`.
    auto* ensemble = new QVBoxLayout(this);
    ensemble->setContentsMargins(14, 14, 14, 12);
    ensemble->addLayout(corps, 1);
    ensemble->addSpacing(8);
    ensemble->addLayout(rangee);
    // Wide enough for the title bar to show the title.
    ensemble->addStrut(fontMetrics().horizontalAdvance(windowTitle()) + 130);
}

void cDialogue::Raccourcis(const QList<QWidget*>& controles)
{
    if (!lecture.Complete())
        return;
    QString lettresUtilisees;
    for (QWidget* controle : controles) {
        // A group box keeps its caption in `title` and has no `text` property; setting that one
        // would leave the caption unchanged.
        const char* propriete = qobject_cast<QGroupBox*>(controle) ? "title" : "text";
        controle->setProperty(propriete,
                              Textes.AjouterRaccourci(controle->property(propriete).toString(), lettresUtilisees));
    }
}

void cDialogue::PremierFocus(QWidget* controle)
{
    controle->setFocus();
    // A compound control such as `cChampNumerique` is no line edit itself, so its inner one is
    // looked for.
    auto* saisie = qobject_cast<QLineEdit*>(controle);
    if (!saisie)
        saisie = controle->findChild<QLineEdit*>();
    if (saisie)
        saisie->selectAll();
}

bool cDialogue::Refuser(QWidget* champ)
{
    MsgSaisieIncorrecte(this, Textes);
    PremierFocus(champ);
    return false;
}

void cDialogue::keyPressEvent(QKeyEvent* evenement)
{
    // Without a topic F1 goes to the base class like the other keys; QDialog needs them for Enter
    // and Escape.
    const QVariant sujet = property(ProprieteAide);
    if (evenement->key() == Qt::Key_F1 && sujet.isValid())
        AfficherAide(this, Textes, static_cast<TAide>(sujet.toInt()));
    else
        QDialog::keyPressEvent(evenement);
}
