#pragma once

// What the mixer's table and its rows have in common.

#include "score/model/uConteneurs.h"
#include "score/model/uEffets_Accord.h"
#include "score/model/uLimites.h"

#include <QFont>
#include <QRect>
#include <QStringList>
#include <array>
#include <bitset>
#include <vector>

class QPainter;
class QPalette;

/// The items of a row, from left to right. `mMixLine` is the row itself; `mSoloMute` shows or hides both boxes.
enum TMixList {
    mMixLine,
    mNumPiste,
    mView,
    mSolo,
    mMute,
    mSoloMute,
    mNomPiste,
    mPort,
    mChannel,
    mChannelE,
    mInstrument,
    mVolume,
    mPan,
    mChorus,
    mReverb,
    mPhaser,
    mTremolo,
};
constexpr int NbItemsMix = mTremolo + 1;

constexpr TMixList ItemDe(TReglageMix reglage)
{
    return static_cast<TMixList>(mVolume + static_cast<int>(reglage));
}
constexpr TReglageMix ReglageDe(TMixList jauge)
{
    return static_cast<TReglageMix>(jauge - mVolume);
}

/// Both are sets of `TMixList`. Only the instrument and the gauges can be wide or compact.
using TVisibleMix = std::bitset<NbItemsMix>;
using TExtendedViewJauges = std::bitset<NbItemsMix>;

enum class TMixActionQuoi { Selection, Valeur, ClicGauche, ClicDroit, DoubleClic };

/// One track as the mixer shows it.
struct TFW_MixTable_Values_UnePiste {
    int NumPiste = 1;
    bool View = true;
    bool Solo = false;
    bool Mute = false;
    bool Batterie = false;
    QString NomPiste;
    int Port = 1;
    int Channel = 1;
    int ChannelE = 1;
    TValeursMix Mix{24, 39, 24, 39, 39, 39, 39}; ///< the instrument, and the positions of the six gauges

    /// Sets a box, the instrument or a gauge.
    void Definir(TMixList qui, int valeur);

    bool operator==(const TFW_MixTable_Values_UnePiste&) const = default;
};

constexpr int HauteurLigneMix = 20;

/// All that the rows of a table show alike.
struct TPresentationMix {
    TVisibleMix VisibleMix = TVisibleMix().set();
    TExtendedViewJauges ExtendedViewJauges = TExtendedViewJauges().set();
    int LargeurNomPiste = 50;
    bool CanChangePort = true;
    TTableau<QStringList, NbPorts> ListesInstruments;
    QString TexteInstrumentInconnu;
    QString TexteSansListe;
    QString TexteBatterie;
    /// The whole titles of the header's columns; empty for a column that has none.
    std::array<QString, NbItemsMix> Titres;

    // Set by `Disposer`.
    std::array<QRect, NbItemsMix> Zones; ///< within a row; null for an item that is hidden
    std::vector<int> Separateurs;
    int LargeurUtilisee = 0;

    /// Each column as wide as its content and as the title it shows, in the header's font.
    void Disposer();
    /// The title as the header shows it: a compact column has only the start of it.
    QString TitreAffiche(TMixList qui) const;
    /// "24 - Nylon Guitar", from the list of the track's port.
    QString TexteInstrument(const TFW_MixTable_Values_UnePiste& piste, int instrument) const;
};

QFont PoliceMix(bool gras = false);

/// A groove two pixels wide or high: a shadow, then a light line.
void DessinerSillon(QPainter& peintre, const QPalette& palette, const QRect& sillon);
