/*
 * Shows the mixer values of the tracks in rows below a header, and passes on what the user does in
 * them. A change to the columns ends in Disposer, which first recomputes the presentation, then
 * lays out the rows and the header from it. Scrolling, selecting and resizing go through
 * MiseAJourLignes, which binds rows to tracks. Tracks and rows count from 1, and the track of a
 * row follows from premNumPiste. What happens in a row arrives in ActionLigne, which stores a new
 * value before it emits OnMixActionIntercepted.
 */
#include "mixer/FW_MixTable.h"

#include "mixer/FW_Mix1Piste.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {

// Bounds the rows made, however tall the widget gets.
constexpr int MaxLignes = 100;
constexpr int CoteBouton = 15;

/// The positions of a column's title and hint among the mixer's texts; 0 for none.
struct TColonne {
    // Also the index of the column in entetes and in the presentation's titles, zones and wide
    // flags.
    TMixList Qui;
    const char* Nom;
    int Titre;
    int Bulle;
};

// From mInstrument on, title and hint are the same text; DisposerEntete counts on that when it
// drops the hint of a wide column.
constexpr TColonne Colonnes[] = {
    {mView, "Lab_View", 0, 0},           {mSolo, "Lab_Solo", 4, 3},
    {mMute, "Lab_Mute", 6, 5},           {mNomPiste, "Lab_NomPiste", 7, 0},
    {mPort, "Lab_Port", 9, 8},           {mChannel, "Lab_Channel", 12, 11},
    {mChannelE, "Lab_ChannelE", 15, 14}, {mInstrument, "Lab_Instrument", 17, 17},
    {mVolume, "Lab_Volume", 18, 18},     {mPan, "Lab_Pan", 19, 19},
    {mChorus, "Lab_Chorus", 20, 20},     {mReverb, "Lab_Reverb", 21, 21},
    {mPhaser, "Lab_Phaser", 22, 22},     {mTremolo, "Lab_Tremolo", 23, 23},
};

} // namespace

TFW_MixTable::TFW_MixTable(QWidget* parent)
    : QWidget(parent), BT_Reduire(CreerBouton("BT_Reduire", "<", 1, {})),
      BT_Etendre(CreerBouton("BT_Etendre", ">", 1 + CoteBouton, TExtendedViewJauges().set()))
{
    // The labels must exist first: SetNbPistes can already lead to Disposer, which places every
    // one of them. The first track must exist before rows are bound, because premNumPiste is
    // clamped to 1..NbPistes().
    CreerEntete();
    SetNbPistes(1);
    Disposer();
}

// The button keeps its own copy of larges and applies it at each click: the empty set of
// BT_Reduire makes the columns compact, the full set of BT_Etendre makes them wide.
QToolButton* TFW_MixTable::CreerBouton(const char* nom, const char* texte, int x, TExtendedViewJauges larges)
{
    auto* bouton = new QToolButton(this);
    bouton->setObjectName(nom);
    bouton->setText(texte);
    bouton->setFont(PoliceMix(true));
    bouton->setAutoRaise(true);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setGeometry(x, HauteurEntete - CoteBouton - 3, CoteBouton, CoteBouton);
    connect(bouton, &QToolButton::clicked, this, [this, larges] { SetExtendedViewJauges(larges); });
    return bouton;
}

void TFW_MixTable::CreerEntete()
{
    for (const TColonne& colonne : Colonnes) {
        auto* etiquette = new QLabel(this);
        etiquette->setObjectName(colonne.Nom);
        etiquette->setTextFormat(Qt::PlainText);
        etiquette->setAlignment(Qt::AlignCenter);
        etiquette->setFont(PoliceMix());
        // These are the titles that mousePressEvent reacts to, so the cursor announces the change
        // of width.
        if (colonne.Qui >= mInstrument)
            etiquette->setCursor(Qt::SizeHorCursor);
        entetes[colonne.Qui].Etiquette = etiquette;
    }
    // The language patches have no place for these two.
    presentation.Titres[mView] = "V";
    entetes[mView].Bulle = "View";
}

// Stores the texts first; the closing Disposer then puts them on the labels, since titles and
// hints are set in DisposerEntete.
void TFW_MixTable::Traduire(const cSection& textes)
{
    BT_Reduire->setToolTip(InfoBulleLitterale(textes[1]));
    BT_Etendre->setToolTip(InfoBulleLitterale(textes[2]));
    for (const TColonne& colonne : Colonnes) {
        // Position 0 leaves the text alone, which keeps the "V" and "View" set by CreerEntete.
        if (colonne.Titre > 0)
            presentation.Titres[colonne.Qui] = textes[colonne.Titre];
        if (colonne.Bulle > 0)
            entetes[colonne.Qui].Bulle = textes[colonne.Bulle];
    }
    presentation.TexteInstrumentInconnu = textes[24];
    presentation.TexteSansListe = textes[25];
    presentation.TexteBatterie = textes[26];
    Disposer();
}

void TFW_MixTable::SetNbPistes(int nombre)
{
    // At least one track stays, because the clamps to 1..NbPistes() and the maximum of
    // largeursNoms need a list that is not empty.
    nombre = std::clamp(nombre, 1, MaxPistes);
    if (nombre == NbPistes())
        return;
    while (NbPistes() > nombre) {
        // NbPistes() counts pistes, so the width goes first, while that number still names the
        // last track in both lists.
        largeursNoms.Supprimer(NbPistes());
        pistes.Supprimer(NbPistes());
    }
    while (NbPistes() < nombre) {
        largeursNoms.Ajouter(0);
        pistes.Ajouter({.NumPiste = NbPistes() + 1});
    }
    // The selection is brought into range before SetPremNumPiste, which redraws the rows with it.
    selectedPiste = std::min(selectedPiste, nombre);
    SetPremNumPiste(premNumPiste);
    // The longest name may have gone with a removed track, so the column can shrink.
    CalculerLargeurNom();
}

// numPiste must be within 1..NbPistes(). The name is compared with the stored one before the new
// values replace it, so moving a gauge costs no text measurement.
void TFW_MixTable::SetValues_UnePiste(int numPiste, TFW_MixTable_Values_UnePiste valeurs)
{
    // A negative instrument, which stands for none in the score, is kept here as 0.
    valeurs.Mix.Instrument = std::clamp(valeurs.Mix.Instrument, 0, MaxValeurMidi);
    if (valeurs.NomPiste != pistes[numPiste].NomPiste) {
        largeursNoms[numPiste] = QFontMetrics(PoliceMix(true)).horizontalAdvance(" " + valeurs.NomPiste);
        CalculerLargeurNom();
    }
    pistes[numPiste] = std::move(valeurs);
    if (TFW_Mix1Piste* ligne = Ligne(numPiste))
        ligne->AppliquerValeurs(pistes[numPiste]);
}

// The column fits the longest name plus 4 pixels: widths of 0, 62 and 40 give 66. The layout is
// redone just when that result changes.
void TFW_MixTable::CalculerLargeurNom()
{
    const int largeur = std::ranges::max(largeursNoms) + 4;
    if (std::exchange(presentation.LargeurNomPiste, largeur) != largeur)
        Disposer();
}

// Refreshes the rows even when the number stays the same, since SetNbPistes relies on it after
// adding or removing tracks.
void TFW_MixTable::SetPremNumPiste(int numero)
{
    premNumPiste = std::clamp(numero, 1, NbPistes());
    MiseAJourLignes();
}

void TFW_MixTable::SetSelectedPiste(int numero)
{
    numero = std::clamp(numero, 1, NbPistes());
    if (std::exchange(selectedPiste, numero) != numero)
        MiseAJourLignes();
}

void TFW_MixTable::SetVisibleMix(TVisibleMix colonnes)
{
    if (std::exchange(presentation.VisibleMix, colonnes) != colonnes)
        Disposer();
}

void TFW_MixTable::SetExtendedViewJauges(TExtendedViewJauges larges)
{
    // Unlike SetVisibleMix, this lays out again even if nothing changed.
    presentation.ExtendedViewJauges = larges;
    Disposer();
}

void TFW_MixTable::SetCanChangePort(bool permis)
{
    if (std::exchange(presentation.CanChangePort, permis) != permis)
        update();
}

void TFW_MixTable::SetListeInstruments(int port, const QStringList& noms)
{
    // The mixer sets the lists again at each full refresh; the comparison spares a repaint when
    // the names are the same.
    if (std::exchange(presentation.ListesInstruments[port], noms) != noms)
        update();
}

TFW_Mix1Piste* TFW_MixTable::Ligne(int numPiste) const
{
    // With track 5 in the top row, track 7 gives row 3. Rows past nbLignes exist but are hidden
    // and may hold old values, so they do not count.
    const int rang = numPiste - premNumPiste + 1;
    return rang >= 1 && rang <= nbLignes ? lignes[rang] : nullptr;
}

void TFW_MixTable::Disposer()
{
    // The zones must be computed before the rows and the header are laid out. Hidden rows are
    // included, so that they fit the columns when they are shown again. The signal comes last,
    // when everything is in place.
    presentation.Disposer();
    for (TFW_Mix1Piste* ligne : lignes)
        ligne->Disposer();
    DisposerEntete();
    emit Disposee();
}

void TFW_MixTable::DisposerEntete()
{
    for (const TColonne& colonne : Colonnes) {
        const auto& [etiquette, bulle] = entetes[colonne.Qui];
        const QRect zone = presentation.Zones[colonne.Qui];
        const bool reglable = colonne.Qui >= mInstrument;
        const bool large = presentation.ExtendedViewJauges[colonne.Qui];
        // A null zone means that the column is not shown.
        etiquette->setVisible(!zone.isNull());
        // A title may run over the grooves on either side.
        etiquette->setGeometry(zone.x() - 1, HauteurEntete - 18, zone.width() + 2, 15);
        etiquette->setText(presentation.TitreAffiche(colonne.Qui));
        etiquette->setToolTip((reglable && large) || bulle.isEmpty() ? QString() : InfoBulleLitterale(bulle));
    }
}

void TFW_MixTable::MiseAJourLignes()
{
    // The extra row fills the space left at the bottom, even if it is cut off: room for ten and a
    // half rows gives 11.
    const int tiennent = (height() - HauteurEntete) / HauteurLigneMix + 1;
    // No row goes past the last track: with 8 tracks and track 6 on top, 3 rows at most. A widget
    // lower than its header can give a negative count, which becomes 0.
    nbLignes = std::clamp(std::min(NbPistes() - premNumPiste + 1, tiennent), 0, MaxLignes);
    while (lignes.Nombre() < nbLignes) {
        auto* ligne = lignes.Ajouter(new TFW_Mix1Piste(presentation, this));
        // The row's rank is fixed at creation, but its track is worked out when the event comes,
        // so a row acts on the track it shows after scrolling. A row hidden in the meantime is
        // ignored.
        connect(ligne, &TFW_Mix1Piste::OnActionIntercepted, this,
                [this, rang = lignes.Nombre()](TMixList qui, TMixActionQuoi quoi, int valeur) {
                    if (rang <= nbLignes)
                        ActionLigne(premNumPiste + rang - 1, qui, quoi, valeur);
                });
    }
    // Runs over the hidden rows too, to hide those no longer needed. For them numPiste may lie
    // past the last track, so pistes is read for the shown rows alone.
    for (int rang = 1; rang <= lignes.Nombre(); ++rang) {
        TFW_Mix1Piste& ligne = *lignes[rang];
        if (const int numPiste = premNumPiste + rang - 1; rang <= nbLignes) {
            ligne.setGeometry(0, HauteurEntete + (rang - 1) * HauteurLigneMix, width(), HauteurLigneMix);
            ligne.AppliquerValeurs(pistes[numPiste]);
            ligne.SetSelected(numPiste == selectedPiste);
        }
        ligne.setVisible(rang <= nbLignes);
    }
}

// The table holds the new value before the signal goes out, so a receiver that reads
// Values_UnePiste finds it. Actions other than Valeur change nothing here and are just reported.
void TFW_MixTable::ActionLigne(int numPiste, TMixList qui, TMixActionQuoi quoi, int valeur)
{
    if (quoi == TMixActionQuoi::Valeur) {
        Definir(numPiste, qui, valeur);
        // Instrument and gauges belong to the channel, not to the track, so tracks on the same
        // port and main channel must show the same.
        if (qui >= mInstrument)
            PropagerPortCanal(numPiste, qui, valeur);
    }
    emit OnMixActionIntercepted(numPiste, qui, quoi, valeur);
}

void TFW_MixTable::Definir(int numPiste, TMixList qui, int valeur)
{
    // Works on a copy, because SetValues_UnePiste compares the new values with the stored ones and
    // also updates the visible row.
    TFW_MixTable_Values_UnePiste valeurs = pistes[numPiste];
    valeurs.Definir(qui, valeur);
    SetValues_UnePiste(numPiste, std::move(valeurs));
}

void TFW_MixTable::PropagerPortCanal(int numPiste, TMixList qui, int valeur)
{
    for (int autre = 1; autre <= NbPistes(); ++autre)
        if (pistes[autre].Port == pistes[numPiste].Port && pistes[autre].Channel == pistes[numPiste].Channel)
            Definir(autre, qui, valeur);
}

void TFW_MixTable::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    DessinerSillon(peintre, palette(), {0, HauteurEntete - 2, width(), 2});
}

void TFW_MixTable::mousePressEvent(QMouseEvent* evenement)
{
    // Labels let the press through to their parent, so the one under the mouse has to be looked
    // up. flip works on a copy of the set, which SetExtendedViewJauges then stores.
    for (const TColonne& colonne : Colonnes)
        if (colonne.Qui >= mInstrument && childAt(evenement->pos()) == entetes[colonne.Qui].Etiquette)
            return SetExtendedViewJauges(TExtendedViewJauges(presentation.ExtendedViewJauges).flip(colonne.Qui));
    // Hands a press elsewhere on to the parent, where cTableMixage reports it as Touchee.
    evenement->ignore();
}
