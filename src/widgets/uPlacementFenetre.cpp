#include "widgets/uPlacementFenetre.h"

#include "settings/uFichierConfig.h"

#include <QWidget>

namespace {

constexpr std::string_view Cle = "Placement";

} // namespace

void RestaurerPlacement(QWidget& fenetre, const std::filesystem::path& repertoireProg, std::string_view section)
{
    const platform::IniFile ini(CheminConfig(repertoireProg));
    fenetre.restoreGeometry(QByteArray::fromHex(QByteArray::fromStdString(ini.readString(section, Cle))));
}

void MemoriserPlacement(const QWidget& fenetre, const std::filesystem::path& repertoireProg, std::string_view section)
{
    platform::IniFile ini(CheminConfig(repertoireProg));
    ini.writeString(section, Cle, fenetre.saveGeometry().toHex().toStdString());
    // Not worth a message: the user hears of an unwritable file once, when the settings are saved.
    static_cast<void>(ini.save());
}
