/*
 * Shows one mixer track and reports what the user does to it. Clicks, boxes and gauges end in
 * `OnActionIntercepted`; the row leaves `valeurs` alone then, and only `AppliquerValeurs` changes
 * them. The child controls are created once and kept in `enfants` by item, where `Case` and
 * `Jauge` find them. `Disposer` places them from the zones of the shared presentation, which
 * painting and hit tests also read, so it must follow each new layout.
 */
#include "mixer/FW_Mix1Piste.h"

#include "mixer/FW_MixCheckBox.h"
#include "widgets/uCouleurs.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

constexpr TMixList ColonnesTexte[] = {mNumPiste, mNomPiste, mPort, mChannel, mChannelE, mInstrument};

} // namespace

TFW_Mix1Piste::TFW_Mix1Piste(const TPresentationMix& presentation, QWidget* parent)
    : QWidget(parent), presentation(presentation)
{
    CreerCheckBox(mView, "View");
    CreerCheckBox(mSolo, "Solo");
    CreerCheckBox(mMute, "Mute");
    CreerJauge(mVolume, "Volume");
    CreerJauge(mPan, "Pan");
    CreerJauge(mChorus, "Chorus");
    CreerJauge(mReverb, "Reverb");
    CreerJauge(mPhaser, "Phaser");
    CreerJauge(mTremolo, "Tremolo");
    Jauge(mPan).SetMinValue(TFW_Jauge::MinBalance);
    // Steps past either end are ignored. Each step starts from `valeurs`, so the number moves on
    // only if the receiver answers the signal through `AppliquerValeurs`.
    connect(&pasInstrument, &cPasRepetes::Pas, this, [this](int sens) {
        if (const int suivant = valeurs.Mix.Instrument + sens; suivant >= 0 && suivant <= MaxValeurMidi)
            ChangerValeur(mInstrument, suivant);
    });
    Disposer();
}

void TFW_Mix1Piste::CreerCheckBox(TMixList qui, const char* nom)
{
    // Counted from `mView`, the three boxes give 0, 1 and 2, the order of `TMixCheckBoxType`; the
    // two enums must stay in step.
    enfants[qui] = new TFW_MixCheckBox(static_cast<TMixCheckBoxType>(qui - mView), this);
    enfants[qui]->setObjectName(nom);
    connect(&Case(qui), &TFW_MixCheckBox::OnChange, this, [this, qui](bool coche) { ChangerValeur(qui, coche); });
}

void TFW_Mix1Piste::CreerJauge(TMixList qui, const char* nom)
{
    enfants[qui] = new TFW_Jauge(this);
    enfants[qui]->setObjectName(nom);
    connect(&Jauge(qui), &TFW_Jauge::OnChange, this, [this, qui](int position) { ChangerValeur(qui, position); });
}

TFW_MixCheckBox& TFW_Mix1Piste::Case(TMixList qui) const
{
    // The cast is unchecked: `qui` must be one of the three boxes, already created.
    return static_cast<TFW_MixCheckBox&>(*enfants[qui]);
}

TFW_Jauge& TFW_Mix1Piste::Jauge(TMixList qui) const
{
    return static_cast<TFW_Jauge&>(*enfants[qui]);
}

void TFW_Mix1Piste::ChangerValeur(TMixList qui, int valeur)
{
    emit OnActionIntercepted(qui, TMixActionQuoi::Valeur, valeur);
}

void TFW_Mix1Piste::AppliquerValeurs(const TFW_MixTable_Values_UnePiste& nouvelles)
{
    // `SetChecked` fires `OnChange`, which leads to `ChangerValeur`. Blocking the row's own
    // signals stops it there, so values from outside are not reported as the user's.
    const QSignalBlocker silence(this);
    if (std::exchange(valeurs, nouvelles) != nouvelles)
        update();
    Case(mView).SetChecked(valeurs.View);
    Case(mSolo).SetChecked(valeurs.Solo);
    Case(mMute).SetChecked(valeurs.Mute);
    for (const TReglageMix reglage : ReglagesMix)
        Jauge(ItemDe(reglage)).SetPosition(valeurs.Mix[reglage]);
}

void TFW_Mix1Piste::SetSelected(bool choisie)
{
    if (std::exchange(selected, choisie) != choisie)
        update();
}

void TFW_Mix1Piste::Disposer()
{
    // Done before the loop, which centres each child by its current width.
    for (const TReglageMix reglage : ReglagesMix)
        Jauge(ItemDe(reglage)).SetExtendedView(presentation.ExtendedViewJauges[ItemDe(reglage)]);
    for (std::size_t qui = 0; qui < enfants.size(); ++qui) {
        if (!enfants[qui])
            continue;
        // A column that its title widens keeps its control in the middle.
        const QRect zone = presentation.Zones[qui];
        // A zone 40 wide moves a control 30 wide by 5; a control wider than its zone starts at the
        // zone's left edge.
        enfants[qui]->move(zone.x() + std::max(zone.width() - enfants[qui]->width(), 0) / 2, zone.y());
        enfants[qui]->setVisible(!zone.isNull());
    }
    update();
}

QString TFW_Mix1Piste::Texte(TMixList qui) const
{
    switch (qui) {
    case mNumPiste: return QString::number(valeurs.NumPiste);
    case mNomPiste: return " " + valeurs.NomPiste;
    case mPort: return QString::number(valeurs.Port);
    case mChannel: return QString::number(valeurs.Channel);
    case mChannelE: return QString::number(valeurs.ChannelE);
    case mInstrument:
        if (presentation.ExtendedViewJauges[mInstrument])
            return " " + presentation.TexteInstrument(valeurs, valeurs.Mix.Instrument);
        return QString::number(valeurs.Mix.Instrument);
    default: return {};
    }
}

bool TFW_Mix1Piste::EstActif(TMixList qui) const
{
    // Only the port and the two channels, which stand together in the enum, can be inactive.
    return presentation.CanChangePort || qui < mPort || qui > mChannelE;
}

void TFW_Mix1Piste::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // Painted first, since the grooves and the texts go over it.
    if (selected)
        for (int y = 0; y < height(); ++y)
            peintre.fillRect(0, y, width(), 1, DegradeSelection(palette().window().color(), y));
    for (const int x : presentation.Separateurs)
        DessinerSillon(peintre, palette(), {x, 0, 2, height()});
    DessinerSillon(peintre, palette(), {0, height() - 2, width(), 2});

    for (const TMixList qui : ColonnesTexte) {
        const QRect zone = presentation.Zones[qui];
        if (zone.isNull())
            continue;
        const bool aGauche = qui == mNomPiste || (qui == mInstrument && presentation.ExtendedViewJauges[qui]);
        peintre.setFont(PoliceMix(qui <= mNomPiste));
        peintre.setPen(palette().color(EstActif(qui) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        peintre.drawText(zone, Qt::TextSingleLine | (aGauche ? Qt::AlignVCenter : Qt::AlignCenter),
                         peintre.fontMetrics().elidedText(Texte(qui), Qt::ElideRight, zone.width()));
    }
}

void TFW_Mix1Piste::mousePressEvent(QMouseEvent* evenement)
{
    using enum TMixActionQuoi;
    // The other button may still be stepping the instrument.
    pasInstrument.Arreter();
    const QPoint point = evenement->pos();
    const bool droit = evenement->button() == Qt::RightButton;
    // Right of the last column, a press selects the row.
    if (point.x() >= presentation.LargeurUtilisee) {
        emit OnActionIntercepted(mMixLine, Selection, 0);
        return;
    }
    const auto* qui =
        std::ranges::find_if(ColonnesTexte, [&](TMixList c) { return presentation.Zones[c].contains(point); });
    // Grooves and inactive columns do not react.
    if (qui == std::end(ColonnesTexte) || !EstActif(*qui))
        return;
    // The number and the name select with either button; a right press on the instrument starts
    // stepping instead of being reported as a click.
    if (*qui <= mNomPiste)
        emit OnActionIntercepted(*qui, Selection, 0);
    else if (*qui == mInstrument && droit)
        pasInstrument.Commencer(point.y());
    else
        emit OnActionIntercepted(*qui, droit ? ClicDroit : ClicGauche, 0);
}

void TFW_Mix1Piste::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    if (presentation.Zones[mNomPiste].contains(evenement->pos()))
        emit OnActionIntercepted(mNomPiste, TMixActionQuoi::DoubleClic, 0);
    // Qt sends this event in place of the second press, so quick clicks would otherwise be lost.
    // On the name, `DoubleClic` is thus followed by `Selection`.
    mousePressEvent(evenement);
}

void TFW_Mix1Piste::mouseMoveEvent(QMouseEvent* evenement)
{
    pasInstrument.Suivre(evenement->pos().y());
}
