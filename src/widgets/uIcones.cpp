/*
 * Draws SVG pictures on demand through a custom icon engine. Qt asks the engine for a size and a
 * mode; `paint` goes through `pixmap`, which fits the size to the drawing, looks in the cache, and
 * renders only on a miss. The renderer is created at first need, so a drawing that cannot be read
 * is noticed only then.
 */
#include "widgets/uIcones.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

class cMoteurIcone : public QIconEngine {
public:
    cMoteurIcone(QString chemin, bool glyphe) : chemin(std::move(chemin)), glyphe(glyphe) {}

    // The copy starts with an empty cache and no renderer, and loads the drawing again when it
    // needs it.
    QIconEngine* clone() const override { return new cMoteurIcone(chemin, glyphe); }
    QString key() const override { return "fretwright.svg"; }

    bool isNull() override { return !Rendu().isValid(); }

    QSize actualSize(const QSize& taille, QIcon::Mode, QIcon::State) override
    {
        const QSize naturelle = Rendu().defaultSize();
        // A 48x24 drawing asked for at 20x20 gives 20x10.
        return naturelle.isEmpty() ? taille : naturelle.scaled(taille, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        const QSize voulue = actualSize(taille, mode, etat);
        // The state is left out of the key because nothing below depends on it.
        const QString cle = QString("%1x%2:%3").arg(voulue.width()).arg(voulue.height()).arg(int(mode));
        if (const auto trouvee = images.constFind(cle); trouvee != images.cend())
            return *trouvee;

        QImage image(voulue, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const bool teinte = glyphe && mode == QIcon::Disabled;
        if (!voulue.isEmpty()) {
            QPainter peintre(&image);
            Rendu().render(&peintre, QRectF(QPointF(), voulue));
            if (teinte) {
                // SourceIn keeps the transparency of the drawing and replaces its colour.
                peintre.setCompositionMode(QPainter::CompositionMode_SourceIn);
                peintre.fillRect(image.rect(), QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
            }
        }
        QPixmap dessin = QPixmap::fromImage(std::move(image));
        // Greyed, raised or selected as the style draws any other picture.
        if (mode != QIcon::Normal && !teinte) {
            const QStyleOption option;
            dessin = QApplication::style()->generatedIconPixmap(mode, dessin, &option);
        }
        images.insert(cle, dessin);
        return dessin;
    }

    void paint(QPainter* peintre, const QRect& rect, QIcon::Mode mode, QIcon::State etat) override
    {
        // Rendered in device pixels to stay sharp: at a ratio of 2, a 20x20 place gets a 40x40
        // picture, drawn over 20x20 units.
        const qreal echelle = peintre->device()->devicePixelRatio();
        QPixmap dessin = pixmap(rect.size() * echelle, mode, etat);
        dessin.setDevicePixelRatio(echelle);
        const QSize place = dessin.deviceIndependentSize().toSize();
        peintre->drawPixmap(QRect(rect.center() - QPoint(place.width() / 2, place.height() / 2), place), dessin);
    }

private:
    QSvgRenderer& Rendu()
    {
        if (!rendu)
            rendu = std::make_unique<QSvgRenderer>(chemin);
        return *rendu;
    }

    const QString chemin;
    const bool glyphe;
    std::unique_ptr<QSvgRenderer> rendu;
    QHash<QString, QPixmap> images;
};

} // namespace

QIcon Icone(const QString& nom)
{
    // The icon takes ownership of the engine.
    return QIcon(new cMoteurIcone(":/icons/" + nom + ".svg", false));
}

QIcon IconeGlyphe(const QString& nom)
{
    return QIcon(new cMoteurIcone(":/icons/" + nom + ".svg", true));
}
