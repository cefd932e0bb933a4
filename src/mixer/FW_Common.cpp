/*
 * Computes the geometry and the texts that the mixer's table and rows share. `Disposer` turns the
 * visibility, view and title settings into `Zones`, `Separateurs` and `LargeurUtilisee`, so it
 * must run again after such a setting changes, before a row is placed or painted from them. The
 * texts are worked out afresh at each call.
 */
#include "mixer/FW_Common.h"

#include "mixer/FW_MixCheckBox.h"
#include "platform/Fonts.h"
#include "widgets/FW_Jauge.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>

void TFW_MixTable_Values_UnePiste::Definir(TMixList qui, int valeur)
{
    switch (qui) {
    case mView: View = valeur == 1; break;
    case mSolo: Solo = valeur == 1; break;
    case mMute: Mute = valeur == 1; break;
    case mInstrument: Mix.Instrument = valeur; break;
    // An item not named above is taken for a gauge, so text columns must not be passed.
    default: Mix[ReglageDe(qui)] = valeur;
    }
}

void TPresentationMix::Disposer()
{
    constexpr int MargeCase = 3;
    // Items that are not placed below keep a null zone, which is how a row knows they are hidden.
    Zones = {};
    Separateurs.clear();
    int x = 1;
    const auto separer = [&] {
        Separateurs.push_back(x);
        x += 2;
    };
    // A title stands a few pixels clear of the grooves on either side.
    constexpr int MargeTitre = 6;
    const QFontMetrics mesure(PoliceMix());
    const auto placerColonne = [&](TMixList qui, int largeur) {
        if (!VisibleMix[qui])
            return;
        if (const QString titre = TitreAffiche(qui); !titre.isEmpty())
            largeur = std::max(largeur, mesure.horizontalAdvance(titre) + MargeTitre);
        Zones[qui] = QRect(x, 0, largeur, HauteurLigneMix - 2);
        x += largeur;
        separer();
    };
    // Boxes bring no groove of their own. From x = 32, View stands at 35, Solo at 50 and Mute at
    // 62, flush with Solo; the groove comes at 77.
    const auto placerCase = [&](TMixList qui, int marge) {
        Zones[qui] = QRect(x + marge, 3, TFW_MixCheckBox::Cote, TFW_MixCheckBox::Cote);
        x += marge + TFW_MixCheckBox::Cote;
    };

    placerColonne(mNumPiste, 29);
    if (VisibleMix[mView])
        placerCase(mView, MargeCase);
    if (VisibleMix[mSoloMute]) {
        placerCase(mSolo, MargeCase);
        placerCase(mMute, 0);
    }
    if (VisibleMix[mView] || VisibleMix[mSoloMute]) {
        x += MargeCase;
        separer();
    }
    placerColonne(mNomPiste, LargeurNomPiste);
    for (const TMixList qui : {mPort, mChannel, mChannelE})
        placerColonne(qui, 21);
    placerColonne(mInstrument, ExtendedViewJauges[mInstrument] ? 140 : 27);
    for (const TReglageMix reglage : ReglagesMix)
        placerColonne(ItemDe(reglage), TFW_Jauge::Largeur(ExtendedViewJauges[ItemDe(reglage)]));
    LargeurUtilisee = x;
}

QString TPresentationMix::TitreAffiche(TMixList qui) const
{
    if (qui < mInstrument || ExtendedViewJauges[qui])
        return Titres[qui];
    return Titres[qui].left(qui == mInstrument ? 5 : 3);
}

QString TPresentationMix::TexteInstrument(const TFW_MixTable_Values_UnePiste& piste, int instrument) const
{
    const QString numero = QString::number(instrument);
    if (piste.Batterie)
        return numero + " - " + TexteBatterie + " " + numero;
    const QStringList& liste = ListesInstruments[piste.Port];
    // `value` falls back on its second argument when the list is empty or too short for this
    // number.
    return liste.value(instrument, numero + " - " + (liste.isEmpty() ? TexteSansListe : TexteInstrumentInconnu));
}

QFont PoliceMix(bool gras)
{
    static const QFont polices[] = {platform::makeFont("MS Sans Serif", 8),
                                    platform::makeFont("MS Sans Serif", 8, true)};
    return polices[gras ? 1 : 0];
}

void DessinerSillon(QPainter& peintre, const QPalette& palette, const QRect& sillon)
{
    peintre.fillRect(sillon, palette.light());
    const bool vertical = sillon.height() > sillon.width();
    // Dark covers all but the last column or row of pixels, which stays light.
    peintre.fillRect(vertical ? sillon.adjusted(0, 0, -1, 0) : sillon.adjusted(0, 0, 0, -1), palette.dark());
}
