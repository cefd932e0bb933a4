/*
 * Fills the status bar from the current score and turns clicks on it into actions of the main
 * window. The constructor builds the panels and the track buttons, and `Traduire` must follow to
 * give the texts and the width that depend on the language. After that `MajBarreEtat` reads the
 * cursor, the bar lengths and the tracks again at each call, while the title has its own refresh
 * in `AfficherTitreAuteur`. The widgets keep no state of the score: a click asks the window to
 * act, and the display changes at the next refresh.
 */
#include "shell/window/uBarreEtat.h"

#include "platform/Text.h"
#include "settings/uRoutines.h"
#include "shell/commands/uCommandesCurseur.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr QSize TailleBouton{12, 20};
constexpr int LargeurPiste = 150;
constexpr int Marge = 8;

class cPanneauEtat : public QLabel {
public:
    // Left empty for a panel that does nothing; a click on it is then ignored.
    std::function<void()> AuClic;

private:
    void mouseReleaseEvent(QMouseEvent* evenement) override
    {
        // As with a button, the click counts at the release, and sliding off the panel before
        // letting go cancels it.
        if (AuClic && evenement->button() == Qt::LeftButton && rect().contains(evenement->pos()))
            AuClic();
    }
};

/// Too narrow for the style's margins, so it draws its one character itself.
class cBoutonPiste : public QToolButton {
private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter dessin(this);
        const bool enfonce = isChecked() || isDown();
        // Down or checked wins over hovering, and a disabled button does not react to the mouse.
        if (enfonce || (underMouse() && isEnabled()))
            dessin.fillRect(rect(), palette().color(enfonce ? QPalette::Highlight : QPalette::Mid));
        dessin.setPen(palette().color(enfonce ? QPalette::HighlightedText : QPalette::ButtonText));
        dessin.drawText(rect(), Qt::AlignCenter, text());
    }

    // Which button is down is for the cursor to say.
    void nextCheckState() override {}
};

/// Lit figures on black, where pure green and pure red both read well.
void Allumer(QLabel* panneau, const QColor& couleur)
{
    QPalette couleurs = panneau->palette();
    // Every refresh comes through here, so a panel already in this colour is left alone instead of
    // getting a new palette.
    if (couleurs.color(QPalette::WindowText) == couleur)
        return;
    couleurs.setColor(QPalette::Window, Qt::black);
    couleurs.setColor(QPalette::WindowText, couleur);
    panneau->setPalette(couleurs);
    // A label does not paint its own background by default, and the black would not show without
    // this.
    panneau->setAutoFillBackground(true);
}

// Sizes the panel for the widest of the texts it may show, with `Marge` on both sides: a widest
// text of 100 pixels gives 116.
void FixerLargeur(QLabel* panneau, const QStringList& textes)
{
    int largeur = 0;
    for (const QString& texte : textes)
        largeur = std::max(largeur, panneau->fontMetrics().horizontalAdvance(texte));
    panneau->setFixedSize(largeur + 2 * Marge, TailleBouton.height());
    panneau->setAlignment(Qt::AlignCenter);
}

} // namespace

cBarreEtat::cBarreEtat(TMainForm& fenetre)
    : fenetre(fenetre), RzStatusPane_NumMesure(Panneau("RzStatusPane_NumMesure")),
      RzStatusPane_Duree(Panneau("RzStatusPane_Duree", TAction::Mesure_Signature)),
      RzStatusPane_DureeEtat(Panneau("RzStatusPane_DureeEtat")),
      RzStatusPane_Titre(Panneau("RzStatusPane_Titre", TAction::Fichier_Proprietes)),
      RzStatusPane_Piste(Panneau("RzStatusPane_Piste", TAction::Track_Properties))
{
    setObjectName("RzStatusBar1");
    setSizeGripEnabled(false);
    // Fixed sizes: typing a note must not lay the window out again.
    FixerLargeur(RzStatusPane_NumMesure, {"0000 : 0000"});
    FixerLargeur(RzStatusPane_Duree, {"000.000 : 00.000"});
    // The width of the title is ignored by the layout, so a long one cannot widen the window. The
    // panel gets the space the others leave, being the only one added with a stretch.
    RzStatusPane_Titre->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    RzStatusPane_Titre->setIndent(Marge);
    RzStatusPane_Piste->setFixedSize(LargeurPiste, TailleBouton.height());
    RzStatusPane_Piste->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    addPermanentWidget(RzStatusPane_NumMesure);
    addPermanentWidget(RzStatusPane_Duree);
    addPermanentWidget(RzStatusPane_DureeEtat);
    addPermanentWidget(RzStatusPane_Titre, 1);
    addPermanentWidget(RzStatusPane_Piste);
    CreerBoutonsPistes();
}

// The label has no parent yet; it gets one when the constructor adds it to the bar. Without an
// action it keeps the normal cursor and ignores clicks.
QLabel* cBarreEtat::Panneau(const char* nom, std::optional<TAction> auClic)
{
    auto* panneau = new cPanneauEtat;
    panneau->setObjectName(nom);
    panneau->setTextFormat(Qt::PlainText);
    if (auClic) {
        panneau->setCursor(Qt::PointingHandCursor);
        // The action is copied into the closure, since `auClic` is gone by the time of a click.
        panneau->AuClic = [this, action = *auClic] { fenetre.Executer(action); };
    }
    return panneau;
}

void cBarreEtat::CreerBoutonsPistes()
{
    auto* boutons = new QWidget;
    auto* rangee = new QHBoxLayout(boutons);
    rangee->setContentsMargins({});
    rangee->setSpacing(0);
    const auto ajouter = [&](const QString& nom, const QString& texte, auto auClic) {
        auto* bouton = new cBoutonPiste;
        bouton->setObjectName("BT_Piste" + nom);
        bouton->setText(texte);
        bouton->setCheckable(true);
        bouton->setFixedSize(TailleBouton);
        // A click must not take the keyboard from where the user is typing.
        bouton->setFocusPolicy(Qt::NoFocus);
        connect(bouton, &QToolButton::clicked, this, auClic);
        rangee->addWidget(bouton);
        return bouton;
    };

    BT_PistePrec = ajouter("Prec", "‹", [this] { fenetre.Executer(TAction::Track_Previous); });
    int numero = 0;
    // The loop fills the array through the reference. Each closure copies `numero` as it stands,
    // so the button marked 3 goes to track 3 whatever the counter becomes later.
    for (QToolButton*& bouton : BT_Piste) {
        const QString chiffre = QString::number(++numero);
        bouton = ajouter(chiffre, chiffre, [this, numero] { AllerALaPiste(fenetre, numero); });
    }
    BT_PisteSuiv = ajouter("Suiv", "›", [this] { fenetre.Executer(TAction::Track_Next); });
    addPermanentWidget(boutons);
}

void cBarreEtat::Traduire(const cTextesFenetre& textes)
{
    BT_PistePrec->setToolTip(textes[Mn300(6)]);
    BT_PisteSuiv->setToolTip(textes[Mn300(7)]);
    QStringList etats;
    for (const char* cle : {"Gene-MesureComplete", "Gene-MesureIncomplete", "Gene-MesureDepassee"})
        etats << fenetre.Textes.Traduire(cle);
    // The width depends on the translated words, so it is set here and not in the constructor. The
    // refresh that follows replaces the state shown in the former language.
    FixerLargeur(RzStatusPane_DureeEtat, etats);
    MajBarreEtat();
}

void cBarreEtat::MajBarreEtat()
{
    const cPartition& partition = fenetre.PartitionCourante;
    RzStatusPane_NumMesure->setText(EntierVersTexteZeros(partition.Curseur().NumMesure, 3) + " : " +
                                    EntierVersTexteZeros(partition.NbMesures(), 3));
    AfficherDuree();
    AfficherPistes();
}

void cBarreEtat::AfficherDuree()
{
    // Compares what the current track has written in this bar with what the bar should hold. Both
    // lengths are in ticks and are shown in quarter notes: three quarters written in a 4/4 bar
    // give "3.000 : 4.000", incomplete and in red.
    const double ecrite = fenetre.PartitionCourante.MesurePisteEnCours().Longueur();
    const double attendue = fenetre.PartitionCourante.MesureEnCours().Longueur();
    RzStatusPane_Duree->setText(QString::asprintf("%.3f : %.3f", ecrite / TicksParNoire, attendue / TicksParNoire));

    // The state is decided on the tick lengths themselves, not on the figures rounded to three
    // decimals.
    const auto ordre = ComparerLongueurs(ecrite, attendue);
    // This settles only the two unequal cases; equality is tested on the next line and takes
    // precedence.
    const char* etat = std::is_lt(ordre) ? "Gene-MesureIncomplete" : "Gene-MesureDepassee";
    RzStatusPane_DureeEtat->setText(fenetre.Textes.Traduire(std::is_eq(ordre) ? "Gene-MesureComplete" : etat));
    for (QLabel* panneau : {RzStatusPane_Duree, RzStatusPane_DureeEtat})
        Allumer(panneau, std::is_eq(ordre) ? Qt::green : Qt::red);
}

void cBarreEtat::AfficherPistes()
{
    const cPartition& partition = fenetre.PartitionCourante;
    const int enCours = partition.Curseur().NumPiste;
    const QString nom = platform::fromWindows1252(partition.PisteEnCours().Nom);
    // The panel has a fixed width, so a longer name is cut with an ellipsis.
    RzStatusPane_Piste->setText(fontMetrics().elidedText(nom, Qt::ElideRight, LargeurPiste));
    BT_PistePrec->setEnabled(enCours > 1);
    BT_PisteSuiv->setEnabled(enCours < partition.NbPistes());

    int numero = 0;
    for (QToolButton* bouton : BT_Piste) {
        // The buttons stand for tracks 1 to 8, and those without a track are hidden. With the
        // cursor on track 9 no button is checked, and the arrows still work.
        const bool existe = partition.Pistes.Contient(++numero);
        bouton->setVisible(existe);
        // `setChecked` does not emit `clicked`, so following the cursor does not send it to a
        // track again.
        bouton->setChecked(numero == enCours);
        if (existe)
            bouton->setToolTip(InfoBulleLitterale(platform::fromWindows1252(partition.Pistes[numero].Nom)));
    }
}

void cBarreEtat::AfficherTitreAuteur()
{
    const cInformations& informations = fenetre.PartitionCourante.Informations;
    // The artist is preferred and the author stands in for it. Title "A" with no artist and author
    // "B" gives "A - B"; with neither, the title stands alone.
    const std::string& auteur = informations.Artiste.empty() ? informations.Auteur : informations.Artiste;
    const std::string texte = auteur.empty() ? informations.Titre : informations.Titre + " - " + auteur;
    RzStatusPane_Titre->setText(texte.empty() ? " " : platform::fromWindows1252(texte));
}
