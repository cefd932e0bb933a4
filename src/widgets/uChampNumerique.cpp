/*
 * Joins a line edit to two small buttons that repeat while held, with the text as the only copy of
 * the number. Clicks and direction keys arrive as `Clic`, timer steps as `Repetition`; both read
 * the text with `Valeur` and write the next number through `Avancer`. Two event filters sit on the
 * edit: that of the buttons turns keys into steps, then that of the field sorts out what may be
 * typed.
 */
#include "widgets/uChampNumerique.h"

#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int PremierDelai = 300;

int SensDeLaTouche(const QKeyEvent& touche)
{
    const bool pave = touche.modifiers().testFlag(Qt::KeypadModifier);
    if (touche.key() == Qt::Key_Up || (pave && touche.key() == Qt::Key_Plus))
        return 1;
    if (touche.key() == Qt::Key_Down || (pave && touche.key() == Qt::Key_Minus))
        return -1;
    return 0;
}

} // namespace

cBoutonsRepetition::cBoutonsRepetition(TCadence cadence) : cadence(cadence)
{
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins({});
    colonne->setSpacing(0);
    colonne->addWidget(CreerBouton("BT_Up", "Fleche_Haut", 1));
    colonne->addWidget(CreerBouton("BT_Down", "Fleche_Bas", -1));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&minuterie, &QTimer::timeout, this, &cBoutonsRepetition::Top);
}

void cBoutonsRepetition::SuivreTouches(QWidget* champ)
{
    champ->installEventFilter(this);
}

QToolButton* cBoutonsRepetition::CreerBouton(const char* nom, const char* icone, int sens)
{
    auto* bouton = new QToolButton;
    bouton->setObjectName(nom);
    bouton->setIcon(IconeGlyphe(icone));
    bouton->setIconSize({8, 8});
    bouton->setFixedSize(18, 12);
    bouton->setFocusPolicy(Qt::NoFocus);
    connect(bouton, &QToolButton::pressed, this, [this, sens] {
        // The press itself steps nothing: a short click steps through `clicked`, and the timer
        // takes over only after 300 ms. Count and step start afresh, since `Top` may have enlarged
        // the step during the last hold.
        compteurRepetition = 0;
        pasRepetition = sens;
        minuterie.start(PremierDelai);
    });
    connect(bouton, &QToolButton::released, &minuterie, &QTimer::stop);
    // A button only says that it was released when that happens over it; the repeat stops wherever it happens.
    bouton->installEventFilter(this);
    connect(bouton, &QToolButton::clicked, this, [this, sens] { emit Clic(sens); });
    return bouton;
}

// Equality tests make each change of pace happen once, so the step is multiplied a single time.
// With the default pace the steps fall at 300, 600, 700 ms and so on to the eleventh at 1500, then
// every 50 ms; the thirtieth, at 2450 ms, is the first worth 3.
void cBoutonsRepetition::Top()
{
    if (++compteurRepetition == cadence.NbPasLents)
        minuterie.setInterval(cadence.Rapide);
    else if (compteurRepetition == 11)
        minuterie.setInterval(cadence.TresRapide);
    else if (compteurRepetition == 30)
        pasRepetition *= cadence.GrandPas;
    emit Repetition(pasRepetition); // NOLINT(readability-misleading-indentation): "emit" is an empty word
}

bool cBoutonsRepetition::eventFilter(QObject*, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonRelease)
        minuterie.stop();
    const int sens = evenement->type() == QEvent::KeyPress ? SensDeLaTouche(*static_cast<QKeyEvent*>(evenement)) : 0;
    if (sens != 0)
        emit Clic(sens);
    // A key taken as a step goes no further, so the edit does not handle it as well; a mouse
    // release passes on to its button.
    return sens != 0;
}

cChampNumerique::cChampNumerique(int min, int max, int nbChiffres, TCadence cadence)
    : saisie(new QLineEdit), min(min), max(max), nbChiffres(nbChiffres)
{
    auto* boutons = new cBoutonsRepetition(cadence);
    saisie->setFixedWidth(fontMetrics().horizontalAdvance("00000") + 12);
    // The filter installed last sees a key first: the buttons take their "+" and "-" before digits are sorted out.
    saisie->installEventFilter(this);
    boutons->SuivreTouches(saisie);
    setFocusProxy(saisie);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* rangee = new QHBoxLayout(this);
    rangee->setContentsMargins({});
    rangee->setSpacing(1);
    rangee->addWidget(saisie);
    rangee->addWidget(boutons);

    // `textEdited` is silent on `setText`, so `DefinirValeur` emits nothing and `Avancer` must
    // emit `Change` itself.
    connect(saisie, &QLineEdit::textEdited, this, &cChampNumerique::Change);
    connect(boutons, &cBoutonsRepetition::Clic, this, &cChampNumerique::Cliquer);
    connect(boutons, &cBoutonsRepetition::Repetition, this, [this](int pas) {
        // Clamping lets a large step land on the bound: 99 plus 3 with a maximum of 100 gives 100.
        if (const auto valeur = Valeur())
            Avancer(std::clamp(*valeur + pas, this->min, this->max));
    });
}

std::optional<int> cChampNumerique::Valeur() const
{
    // Only pasted text can be longer, and a step added to it could overflow.
    constexpr int MaxChiffres = 9;
    bool entier = false;
    const int valeur = saisie->text().toInt(&entier);
    return entier && saisie->text().size() <= MaxChiffres ? std::optional(valeur) : std::nullopt;
}

void cChampNumerique::DefinirValeur(int valeur)
{
    saisie->setText(QString::number(valeur));
}

bool cChampNumerique::DansLesBornes() const
{
    const auto valeur = Valeur();
    return valeur && *valeur >= min && *valeur <= max;
}

void cChampNumerique::Cliquer(int sens)
{
    const auto valeur = Valeur();
    if (!valeur)
        return;
    if (bornerAuClic) {
        Avancer(sens > 0 ? std::min(*valeur + 1, max) : std::max(*valeur - 1, min));
        // The buttons take no focus, so it is handed to the edit here; the selection comes last
        // because `setText` clears it.
        saisie->setFocus();
        saisie->selectAll();
    } else if (sens > 0 ? *valeur < max : *valeur > min) {
        Avancer(*valeur + sens);
    }
}

void cChampNumerique::Avancer(int valeur)
{
    DefinirValeur(valeur);
    emit Change();
}

bool cChampNumerique::eventFilter(QObject*, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return false;
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    const QString texte = touche->text();
    if (texte.isEmpty() || !texte[0].isPrint() || touche->modifiers().testFlag(Qt::AltModifier))
        return false;
    // The limit is on typing only: the buttons may reach a longer number.
    const bool plein = saisie->text().size() - saisie->selectionLength() >= nbChiffres;
    // True swallows the key. Typing replaces the selection, which is why it was subtracted: with a
    // limit of 3 and "120" in the field, another digit is refused, but goes in when the text is
    // selected.
    return plein || texte[0] < u'0' || texte[0] > u'9';
}
