/*
 * Checks that a named icon gives a picture of each size asked for, with enough visible pixels to
 * rule out a blank one, and that an unknown name gives a null icon.
 */
#include "widgets/uIcones.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

int inkedPixels(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

} // namespace

TEST(Icons, APictureIsDrawnAtEverySizeAskedAndGreyedWhenDisabled)
{
    const QIcon save = Icone("Fichier_Enregistrer");
    ASSERT_FALSE(save.isNull());
    for (const int side : {16, 24, 48}) {
        const QPixmap picture = save.pixmap(side);
        EXPECT_EQ(picture.size(), QSize(side, side));
        EXPECT_GT(inkedPixels(picture), side * side / 4) << side;
    }
    // The size returned is in device pixels: 24 at a ratio of 2 gives 48.
    EXPECT_EQ(save.pixmap(QSize(24, 24), 2.0).size(), QSize(48, 48));
    EXPECT_NE(save.pixmap(24, QIcon::Disabled).toImage(), save.pixmap(24).toImage());
    EXPECT_TRUE(Icone("No_Such_Picture").isNull());
}
