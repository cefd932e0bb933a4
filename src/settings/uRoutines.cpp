/*
 * Turns texts, numbers and names into the forms the windows need; the placeholder fillers all come
 * down to one first-match replacement.
 */
#include "settings/uRoutines.h"

#include <cmath>

namespace {

QString RemplacerParam(const QString& texte, const QString& param, const QString& valeur)
{
    // With "5" for "#1", "Bar #1" becomes "Bar 5", while "Bar " becomes "5Bar ".
    return texte.contains(param) ? RemplacerTexte(texte, param, valeur) : valeur + texte;
}

} // namespace

QString RemplacerTexte(QString texte, const QString& motif, const QString& remplacement)
{
    const qsizetype position = texte.indexOf(motif);
    return position < 0 ? texte : texte.replace(position, motif.size(), remplacement);
}

QString RemplacerParam1(const QString& texte, const QString& valeur)
{
    return RemplacerParam(texte, "#1", valeur);
}

QString RemplacerParam1Et2(const QString& texte, const QString& valeur1, const QString& valeur2)
{
    return RemplacerParam(RemplacerParam1(texte, valeur1), "#2", valeur2);
}

QString EntierVersTexteZeros(int nombre, int chiffres)
{
    // Pads but does not cut: with 3 digits, 7 gives "007" and 1234 stays "1234".
    return QString::number(nombre).rightJustified(chiffres, '0');
}

double TexteVersReel(QString texte)
{
    const double valeur = texte.replace(',', '.').toDouble();
    return std::isfinite(valeur) ? valeur : 0;
}

QString NomFichierValide(QString texte)
{
    for (const QChar interdit : QStringView(u"\"*/:<>?\\|"))
        texte.replace(interdit, '_');
    return texte;
}

QString SansRaccourci(QString texte)
{
    return texte.replace("&", "&&");
}

QString InfoBulleLitterale(const QString& texte)
{
    return texte.isEmpty() ? texte : "<p style='white-space:pre'>" + texte.toHtmlEscaped() + "</p>";
}
