#include "platform/Fonts.h"

#include <algorithm>
#include <cmath>

namespace platform {

QString installedFamily(const QString& name)
{
    static constexpr std::pair<const char*, const char*> standIns[] = {
        {"Arial", "Liberation Sans"},
        {"Small Fonts", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier", "Liberation Mono"},
    };
    for (const auto& [stored, installed] : standIns)
        if (name.compare(QLatin1String(stored), Qt::CaseInsensitive) == 0)
            return installed;
    return name;
}

QFont makeFont(const QString& name, int points, bool bold, bool italic)
{
    QFont font(installedFamily(name));
    // 9 points give 9 * 96 / 72 = 12 pixels; Qt refuses a pixel size below 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lrint(points * 96.0 / 72))));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace platform
