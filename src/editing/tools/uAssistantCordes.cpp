/*
 * Lays out a dialog in which strings are ticked and a ticked string gets one of several choices,
 * whatever those are. A subclass calls Construire from its constructor with a function that
 * creates the buttons of a row; AjouterLigne numbers them, and RangChoisi later gives that number
 * back for a string. The check box drives its row: it enables the buttons, repaints the drawn
 * string and calls CaseChangee.
 */
#include "editing/tools/uAssistantCordes.h"

#include "widgets/DlgMyMsg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QPainter>

namespace {

enum TColonne { ColonneNumero, ColonneCorde, ColonneCase, ColonneChoix };

/// The picture of a string, thicker towards the bass. Pressing it toggles its check box.
class cDessinCorde : public QWidget {
public:
    cDessinCorde(int ligne, QCheckBox* caseCorde) : ligne(ligne), caseCorde(caseCorde)
    {
        setMinimumSize(120, 24);
        // Copied once, so the check box must have its enabled state before this object is made. A
        // disabled widget gets no mouse presses, which keeps absent strings from being ticked
        // here.
        setEnabled(caseCorde->isEnabled());
        connect(caseCorde, &QCheckBox::toggled, this, qOverload<>(&QWidget::update));
    }

private:
    void mousePressEvent(QMouseEvent*) override { caseCorde->toggle(); }

    void paintEvent(QPaintEvent*) override
    {
        const auto role = !isEnabled() ? QPalette::Mid : caseCorde->isChecked() ? QPalette::Highlight : QPalette::Text;
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::Antialiasing);
        // The width follows the row: 1 in row 1, 3 in row 6. Naming the Active group keeps the
        // colour the same when the window is inactive.
        peintre.setPen(QPen(palette().color(QPalette::Active, role), 0.6 + 0.4 * ligne,
                            isEnabled() ? Qt::SolidLine : Qt::DotLine));
        // The middle of a pixel row, so that the thin line is not smeared over two.
        const int rangee = height() / 2;
        peintre.drawLine(QLineF(0, rangee + 0.5, width(), rangee + 0.5));
    }

    int ligne;
    QCheckBox* caseCorde;
};

} // namespace

cAssistantCordes::cAssistantCordes(QWidget* parent, const cTextes& textes, const char* nom, int nbMesures, int nbCordes)
    : cDialogue(parent, textes, nom), Mesures(this, nbMesures, {1, nbMesures}), nbCordes(nbCordes)
{
}

void cAssistantCordes::Construire(const cSection& section, const QString& texteAucuneCorde, TAide aide,
                                  const std::function<QList<QAbstractButton*>(int)>& creerChoix)
{
    setWindowTitle(section[1]);
    TexteAucuneCorde = texteAucuneCorde;
    auto* Intro = Etiquette("Intro", section[2]);
    Intro->setWordWrap(true);
    Mesures.Traduire(section[3], section[4]);

    auto* grille = new QGridLayout;
    grille->setVerticalSpacing(2);
    grille->setHorizontalSpacing(10);
    grille->setColumnStretch(ColonneCorde, 1);
    // ColonneChoix is 3 and serves as a column span here, so the heading covers the number, the
    // picture and the check box.
    grille->addWidget(Etiquette("Lab_Cordes", section[5]), 0, ColonneNumero, 1, ColonneChoix);
    grille->addWidget(Etiquette("Lab_LetRing", section[6]), 0, ColonneChoix);
    for (int ligne = 1; ligne <= MaxCordes; ++ligne)
        AjouterLigne(*grille, ligne, creerChoix);

    auto* corps = new QVBoxLayout;
    corps->setSpacing(12);
    corps->addWidget(Intro);
    corps->addLayout(Mesures.Rangee());
    corps->addLayout(grille);
    Disposer(corps, aide);
    PremierFocus(Mesures.MesDeb);
}

void cAssistantCordes::AjouterLigne(QGridLayout& grille, int ligne,
                                    const std::function<QList<QAbstractButton*>(int)>& creerChoix)
{
    // Strings fill the bottom rows: with one string fewer than MaxCordes, row 1 gives string 0 and
    // is disabled, and row 2 is string 1.
    const int corde = ligne + nbCordes - MaxCordes;
    if (corde >= 1)
        grille.addWidget(Etiquette(QString("Lib%1").arg(corde), QString::number(corde)), ligne, ColonneNumero);
    auto* caseCorde = Creer<QCheckBox>(QString("CB%1").arg(ligne));
    caseCorde->setEnabled(corde >= 1);
    grille.addWidget(Creer<cDessinCorde>(QString("DesCorde%1").arg(ligne), ligne, caseCorde), ligne, ColonneCorde);
    grille.addWidget(caseCorde, ligne, ColonneCase);

    auto* choix = new QButtonGroup(this);
    auto* rangee = new QHBoxLayout;
    rangee->setSpacing(2);
    for (QAbstractButton* bouton : creerChoix(ligne)) {
        bouton->setEnabled(false);
        connect(caseCorde, &QCheckBox::toggled, bouton, &QWidget::setEnabled);
        // The count is read before the button joins the layout, so the ids run 0, 1, 2 in the
        // order of creation.
        choix->addButton(bouton, rangee->count());
        rangee->addWidget(bouton);
    }
    grille.addLayout(rangee, ligne, ColonneChoix);
    // Connected after the buttons, and Qt calls slots in the order of connection, so CaseChangee
    // finds them already enabled or disabled.
    connect(caseCorde, &QCheckBox::toggled, this, [this, choix](bool cochee) { CaseChangee(*choix, cochee); });
    lignes[ligne] = {caseCorde, choix};
}

std::optional<int> cAssistantCordes::RangChoisi(int corde) const
{
    const TLigne& ligne = lignes[corde + MaxCordes - nbCordes];
    // checkedId is -1 when no button of the group is down, so a ticked row has to have one chosen.
    return ligne.Case->isChecked() ? std::optional(ligne.Choix->checkedId()) : std::nullopt;
}

bool cAssistantCordes::Valider()
{
    if (QWidget* champ = Mesures.ChampIncorrect())
        return Refuser(champ);
    if (std::ranges::any_of(lignes, [](const TLigne& ligne) { return ligne.Case->isChecked(); }))
        return true;
    MsgErreur(this, Textes, TexteAucuneCorde);
    return false;
}
