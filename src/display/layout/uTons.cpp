/*
 * Maps effect values to the short strings written beside the notes; each result depends on the
 * argument alone, except that decimals follow the system locale.
 */
#include "display/layout/uTons.h"

#include "score/model/uEffets_Accord.h"
#include "score/model/uEffets_Note.h"

#include <QLocale>

QString TexteTons(int valeur)
{
    switch (valeur) {
    case UnTon / 4: return "1/4";
    case UnTon / 2: return "1/2";
    case 3 * UnTon / 4: return "3/4";
    // The cast keeps the fraction: a tone and a half gives "1.5", or "1,5" where the locale uses a
    // comma.
    default: return QLocale::system().toString(static_cast<double>(valeur) / UnTon);
    }
}

QString TexteAppogiature(const cEffet_Appogiature& appogiature)
{
    const QString frette = appogiature.EstMorte() ? "x" : QString::number(appogiature.Frette);
    return appogiature.Dynamique <= TDynamique::mp ? "(" + frette + ")" : frette;
}

QString LettresHarmoniques(const cEffets_Accord& effets)
{
    if (effets.FadeIn)
        return "<";
    if (effets.HarmoniqueArtificielle)
        return "A.H.";
    return effets.HarmoniqueNaturelle ? "H" : "";
}

QString LettreTapSlapPop(const cEffets_Accord& effets)
{
    // The enumerators after Aucun must run from 1 to 3 in the order of "TSP".
    return effets.TapSlapPop == TTapSlapPop::Aucun ? QString()
                                                   : QString(QChar(u"TSP"[static_cast<int>(effets.TapSlapPop) - 1]));
}
