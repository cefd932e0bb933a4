/*
 * Draws the switch and announces its changes: a click and a caller both go through `SetChecked`,
 * which repaints and emits only when the state differs.
 */
#include "mixer/FW_MixCheckBox.h"

#include "widgets/uCouleurs.h"

#include <QPainter>
#include <qdrawutil.h>
#include <utility>

namespace {

// Both letters need the same number of points, as the drawing takes its count from `LettreS` for
// either.
constexpr QPoint LettreS[] = {{8, 3}, {3, 3}, {3, 5}, {8, 6}, {8, 8}, {3, 8}};
constexpr QPoint LettreM[] = {{3, 8}, {3, 3}, {5, 6}, {6, 6}, {8, 3}, {8, 8}};

} // namespace

TFW_MixCheckBox::TFW_MixCheckBox(TMixCheckBoxType style, QWidget* parent) : QWidget(parent), style(style)
{
    setFixedSize(Cote, Cote);
}

void TFW_MixCheckBox::SetChecked(bool coche)
{
    if (std::exchange(checked, coche) == coche)
        return;
    update();
    emit OnChange(coche);
}

void TFW_MixCheckBox::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const QBrush face = palette().window();
    qDrawShadePanel(&peintre, rect(), palette(), true);
    // The inner panel is sunken when checked and raised when not; the outer frame stays sunken.
    qDrawShadePanel(&peintre, rect().adjusted(1, 1, -1, -1), palette(), checked, 1, &face);

    if (style == TMixCheckBoxType::mctView) {
        peintre.fillRect(rect().adjusted(3, 3, -3, -3), checked ? EchelleCouleur(Qt::green, 0.8) : QColor(Qt::red));
        return;
    }
    const bool solo = style == TMixCheckBoxType::mctSolo;
    // Darker than the face when off: the faces of today's desktops are too light for a lighter letter to show.
    peintre.setPen(checked ? QColor(solo ? Qt::blue : Qt::red) : palette().dark().color());
    peintre.drawPolyline(solo ? LettreS : LettreM, std::size(LettreS));
}
