/*
 * Edits one of the dialog's chord vectors through a list widget and five buttons, and shows the
 * chord under the pointer in a floating picture. Line n of the widget stands for element n of the
 * vector, so each command changes the vector first and then rebuilds the lines with `Remplir`.
 * Rebuilding and choosing a line by program is silent; a click, a key or a deletion leads to
 * `Choisi`.
 */
#include "editing/chords/uListeAccords.h"

#include "display/screen/uDessinDiagramme.h"
#include "editing/chords/uListeChoix.h"
#include "platform/Text.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <utility>

cPopupDiagramme::cPopupDiagramme(QWidget* dialogue, bool avecNom) : QWidget(dialogue), avecNom(avecNom)
{
    setObjectName("PanelImagePopup");
    setFixedSize(58, 63);
    // The pointer acts on what lies beneath, so the picture can't steal the moves that place it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void cPopupDiagramme::AfficherPopupDiag(const TDiagrammeAccord& nouveau, QPoint coin)
{
    // Stores the new chord and compares it with the old one in one step; moving along the same
    // line needs no repaint.
    if (std::exchange(diagramme, nouveau) != nouveau)
        update();
    // `coin` is in the parent's coordinates. Raising puts the picture above the siblings it
    // overlaps.
    move(coin);
    raise();
    show();
}

void cPopupDiagramme::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::darkGray);
    peintre.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    // Room is made on the left for the number of the base fret.
    const int x = diagramme.CaseBase == 1 ? 11 : diagramme.CaseBase < 10 ? 13 : 15;
    DessinerDiagramme(peintre, diagramme, TTailleDiagramme::Grand, {x, 13}, avecNom, Qt::black);
}

// Keeps references to the chords, the texts and the pop-up, which must all outlive the widget;
// `section` is read only here.
cListeAccords::cListeAccords(const TGenreListe& genre, std::vector<TDiagrammeAccord>& accords, const cTextes& textes,
                             const cSection& section, cPopupDiagramme& popup, std::function<TDiagrammeAccord()> enCours)
    : genre(genre), accords(accords), textes(textes), popup(popup), enCours(std::move(enCours)),
      liste(new cListeChoix(genre.Nom))
{
    auto* titre = new QLabel(section[genre.TexteTitre]);
    titre->setTextFormat(Qt::PlainText);
    auto* entete = new QHBoxLayout;
    entete->setSpacing(0);
    entete->addWidget(titre, 1);

    const struct {
        const char* Nom;
        const char* Image;
        int Bulle;
        std::function<void()> Commande;
    } boutons[] = {
        {"Add", "Liste_Ajouter", 13, [this] { Ajouter(); }},
        {"Suppr", "Liste_Supprimer", 14, [this] { Supprimer(); }},
        {"MAJ", "Liste_Remplacer", 15, [this] { Remplacer(); }},
        {"Haut", "Liste_Monter", 16, [this] { Deplacer(-1); }},
        {"Bas", "Liste_Descendre", 17, [this] { Deplacer(1); }},
    };
    for (const auto& [nom, image, bulle, commande] : boutons) {
        auto* bouton = new QToolButton;
        bouton->setObjectName(QString(nom) + genre.SuffixeBoutons);
        bouton->setIcon(Icone(image));
        bouton->setToolTip(InfoBulleLitterale(section[bulle]));
        bouton->setAutoRaise(true);
        connect(bouton, &QToolButton::clicked, this, commande);
        entete->addWidget(bouton);
    }

    auto* ensemble = new QVBoxLayout(this);
    ensemble->setContentsMargins({});
    ensemble->setSpacing(2);
    ensemble->addLayout(entete);
    ensemble->addWidget(liste);

    liste->setMinimumHeight(liste->HauteurPour(5));
    liste->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Without tracking, moves arrive only while a button is down, and hovering would show nothing.
    liste->setMouseTracking(true);
    // A scroll area gets its mouse events on the viewport, so the filter goes there and not on the
    // list.
    liste->viewport()->installEventFilter(this);
    // The signal carries a reference into the vector, valid only until chords are added or
    // removed.
    connect(liste, &cListeChoix::Choisi, this, [this](int ligne) { emit Choisi(Accord(ligne)); });
    Remplir(-1);
}

// Call after every change to `accords`, or lines and chords no longer match. -1 chooses no line.
void cListeAccords::Remplir(int choix)
{
    QStringList noms;
    for (const TDiagrammeAccord& accord : accords)
        noms << platform::fromWindows1252(accord.Nom);
    liste->Remplir(noms);
    liste->Choisir(choix);
}

std::optional<int> cListeAccords::LigneChoisie(const char* cleErreur)
{
    if (liste->Choix() >= 0)
        return liste->Choix();
    if (!accords.empty())
        MsgErreur(this, textes, textes.Traduire(cleErreur));
    return std::nullopt;
}

std::optional<TDiagrammeAccord> cListeAccords::AccordNomme()
{
    if (TDiagrammeAccord accord = enCours(); !accord.Nom.empty())
        return accord;
    MsgErreur(this, textes, textes.Traduire("Accord-DonnerUnNom"));
    return std::nullopt;
}

void cListeAccords::Ajouter()
{
    // A full list ignores the command without a message.
    if (std::ssize(accords) >= genre.Capacite)
        return;
    if (const auto accord = AccordNomme()) {
        accords.push_back(*accord);
        Remplir(liste->count());
    }
}

void cListeAccords::Supprimer()
{
    const auto ligne = LigneChoisie("Accord-SelectionnerSuppr");
    // With no line chosen, the confirmation isn't asked.
    if (!ligne || !Confirmer(this, textes,
                             RemplacerParam1(textes.Traduire("Accord-ConfirmerSuppr"), liste->item(*ligne)->text())))
        return;
    accords.erase(accords.begin() + *ligne);
    Remplir(std::min(*ligne, static_cast<int>(accords.size()) - 1));
    // `Remplir` announces nothing, so the newly chosen chord is reported by hand.
    if (accords.empty())
        emit Videe();
    else
        emit Choisi(Accord(liste->Choix()));
}

void cListeAccords::Remplacer()
{
    const auto ligne = LigneChoisie("Accord-SelectionnerRempl");
    // The name is checked only once a line is found, so the user gets one error at most.
    if (const auto accord = ligne ? AccordNomme() : std::nullopt) {
        Accord(*ligne) = *accord;
        Remplir(*ligne);
    }
}

void cListeAccords::Deplacer(int sens)
{
    const auto ligne = LigneChoisie("Accord-SelectionnerDepl");
    // `item` gives null outside the list, which stops the first line from going up and the last
    // from going down.
    if (!ligne || !liste->item(*ligne + sens))
        return;
    std::swap(Accord(*ligne), Accord(*ligne + sens));
    Remplir(*ligne + sens);
}

void cListeAccords::Survoler(QPoint point)
{
    const QModelIndex index = liste->indexAt(point);
    if (!index.isValid())
        return popup.hide();
    const QRect ligne = liste->visualRect(index);
    // To the left, the offset is the pop-up's whole width, so that its right edge meets the list.
    const int x = genre.CotePopup == TCotePopup::Gauche ? -popup.width() : liste->width();
    // `bottom()` is the last pixel inside the line, hence the + 1. For a line from 40 to 55, the
    // 63-pixel pop-up starts at 56 - 63 = -7 and grows upwards.
    const int y = genre.CotePopup == TCotePopup::DroiteVersLeHaut ? ligne.bottom() + 1 - popup.height() : ligne.top();
    // `mapTo` needs the pop-up's parent to be an ancestor of the list.
    popup.AfficherPopupDiag(Accord(index.row()), liste->mapTo(popup.parentWidget(), QPoint(x, y + 2)));
}

bool cListeAccords::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseMove)
        Survoler(static_cast<QMouseEvent*>(evenement)->pos());
    else if (evenement->type() == QEvent::Leave || evenement->type() == QEvent::Wheel)
        popup.hide();
    // The base class doesn't consume the event, so the list still handles its own clicks and
    // drags.
    return QWidget::eventFilter(objet, evenement);
}
