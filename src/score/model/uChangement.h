#pragma once

/// What an operation changed. Several combine with `|`, and any of them may come with a move of the cursor.
enum class TChangement : unsigned {
    Aucun = 0,
    Curseur = 1U << 0,      ///< the cursor moved; the cells it left and reached may have lost or gained an empty beat
    Cellule = 1U << 1,      ///< the cursor's cell, or the repeat signs of its bar
    Mesures = 1U << 2,      ///< any bars: their number, signatures or contents
    Markers = 1U << 3,      ///< a marker came, went or changed
    Pistes = 1U << 4,       ///< the number of tracks, their settings or which of them are shown
    Mixage = 1U << 5,       ///< ports, channels, their values, solo or mute
    Informations = 1U << 6, ///< the information, the tempo, the key, the file name or the modified state
    Remplacement = 1U << 7, ///< another score took this one's place: every other flag comes with it
};

constexpr TChangement operator|(TChangement a, TChangement b)
{
    return static_cast<TChangement>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Whether the change includes any of `voulus`.
constexpr bool Touche(TChangement changement, TChangement voulus)
{
    return (static_cast<unsigned>(changement) & static_cast<unsigned>(voulus)) != 0;
}

/// Hears, once for each operation and after it is complete, what changed in a score.
class cObservateurPartition {
public:
    virtual ~cObservateurPartition() = default;
    virtual void PartitionChangee(TChangement changement) = 0;
};
