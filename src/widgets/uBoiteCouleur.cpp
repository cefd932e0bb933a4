/*
 * Offers sixteen fixed swatches and, after them, one entry for any other colour. The field
 * `couleur` holds the value and the selected row follows from it, whether the program sets a
 * colour or the user picks one; only a pick by the user ends in `Change`.
 */
#include "widgets/uBoiteCouleur.h"

#include "settings/uParametres.h"

#include <QColorDialog>
#include <QPainter>
#include <algorithm>

namespace {

constexpr TCouleur CouleursStandard[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                         0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                         0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr int RangPersonnalise = std::size(CouleursStandard);
constexpr QSize TailleEchantillon(44, 14);

QIcon Echantillon(TCouleur couleur)
{
    QPixmap image(TailleEchantillon);
    image.fill(VersQColor(couleur));
    QPainter(&image).drawRect(image.rect().adjusted(0, 0, -1, -1));
    QIcon icone(image);
    icone.addPixmap(image, QIcon::Selected); // or the highlight would tint it
    return icone;
}

} // namespace

cBoiteCouleur::cBoiteCouleur()
{
    setIconSize(TailleEchantillon);
    setMaxVisibleItems(RangPersonnalise + 1);
    for (const TCouleur standard : CouleursStandard)
        addItem(Echantillon(standard), QString());
    addItem(Echantillon(CouleurBlanche), "...");
    connect(this, &QComboBox::activated, this, &cBoiteCouleur::Choisir);
}

void cBoiteCouleur::DefinirCouleur(TCouleur nouvelle)
{
    couleur = nouvelle;
    // A colour missing from the table makes `find` return its end, 16 places from the start, which
    // is just the rank of the last entry.
    setCurrentIndex(static_cast<int>(std::ranges::find(CouleursStandard, couleur) - std::begin(CouleursStandard)));
    if (currentIndex() == RangPersonnalise)
        setItemIcon(RangPersonnalise, Echantillon(couleur));
}

void cBoiteCouleur::Choisir(int rang)
{
    if (rang < RangPersonnalise) {
        DefinirCouleur(CouleursStandard[rang]);
    } else {
        const QColor choisie = QColorDialog::getColor(VersQColor(couleur), this);
        // A cancelled dialog gives an invalid colour; setting the old one again moves the
        // selection off "..." when it was a standard colour.
        DefinirCouleur(choisie.isValid() ? DepuisQColor(choisie) : couleur);
    }
    emit Change();
}
