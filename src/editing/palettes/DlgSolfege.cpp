/*
 * Builds a fixed-size palette around a staff widget, with clef toggles, accidental buttons and
 * arrows for the key signature. A click on the staff arrives as a step, is paired with the current
 * `accident` and goes to `BasculerNoteEcrite`. Clef toggles write to the configuration, key
 * changes to the partition, and `Redessiner` refreshes the key's name and the staff.
 */
#include "editing/palettes/DlgSolfege.h"

#include "editing/palettes/uPortee.h"
#include "settings/uConfig.h"
#include "widgets/uAide.h"
#include "widgets/uIcones.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <tuple>

namespace {

constexpr int CoteBouton = 20;

// Runs from seven flats to seven sharps and must hold 2 * `MaxTonalite` + 1 names. `Redessiner`
// adds `MaxTonalite` to the signed key, so 0 falls on the middle name, "C", and -1 on "F".
constexpr const char* NomsTonalites[] = {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C",
                                         "G",  "D",  "A",  "E",  "B",  "F#", "C#"};

} // namespace

TFSolfege::TFSolfege(QWidget* fenetre, const cTextes& textes, cPartition& partition, cConfig& config)
    : cPalette(fenetre, "TFSolfege"), partition(partition), config(config),
      portee(new cPortee(partition, config, this)), NomTon(new QLabel(this))
{
    setWindowTitle(" ");
    // Keyboard input stays with the window that had it. Qt normally shows tooltips only in an
    // active window, hence the next attribute.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    constexpr int GauchePortee = 48;
    setFixedSize(GauchePortee + cPortee::Largeur, 222);

    portee->move(GauchePortee, CoteBouton);
    // `this->` is needed in the lambda because plain `partition` would name the constructor's
    // parameter, which is not captured.
    connect(portee, &cPortee::PasClique, this, [this](int pas) {
        if (BasculerNoteEcrite(this->partition, {pas, accident}))
            emit NoteSaisie();
    });

    CreerBoutonCle("BT_ClefSol", "Clef_Sol", 0, config.CleSol);
    CreerBoutonCle("BT_ClefFa", "Clef_Fa", CoteBouton, config.CleFA);
    CreerBoutonsAccidents();
    CreerTonalite();
    QToolButton* aide = CreerBoutonAide(this, textes, TAide::Solfege);
    aide->setIconSize({16, 16});
    aide->setGeometry(2, height() - CoteBouton - 3, CoteBouton, CoteBouton);
    Redessiner();
}

QToolButton* TFSolfege::CreerBouton(const char* nom, const char* icone, const QRect& place)
{
    auto* bouton = new QToolButton(this);
    bouton->setObjectName(nom);
    bouton->setIcon(Icone(icone));
    bouton->setIconSize(place.size() - QSize(4, 4));
    bouton->setGeometry(place);
    bouton->setAutoRaise(true);
    bouton->setFocusPolicy(Qt::NoFocus);
    return bouton;
}

// `montree` is captured by reference and used at each click, so it must refer to something that
// outlives the palette, here a field of the configuration.
void TFSolfege::CreerBoutonCle(const char* nom, const char* icone, int x, bool& montree)
{
    QToolButton* bouton = CreerBouton(nom, icone, {x, 0, CoteBouton, CoteBouton});
    bouton->setCheckable(true);
    bouton->setChecked(montree);
    connect(bouton, &QToolButton::clicked, this, [this, bouton, &montree](bool enfonce) {
        montree = enfonce;
        // One staff always stays.
        if (!config.CleSol && !config.CleFA)
            montree = true;
        // Qt has already released the button when the handler runs; if the last clef was refused,
        // this puts it down again.
        bouton->setChecked(montree);
        update();
    });
}

/// At most one of the three is down.
void TFSolfege::CreerBoutonsAccidents()
{
    constexpr std::tuple<const char*, const char*, TAccident> Boutons[] = {
        {"BT_Diese", "Diese", TAccident::Diese},
        {"BT_Bemol", "Bemol", TAccident::Bemol},
        {"BT_Becarre", "Becarre", TAccident::Becarre},
    };
    QList<QToolButton*> boutons;
    int x = width() - 3 * CoteBouton;
    for (const auto& [nom, icone, valeur] : Boutons) {
        boutons.append(CreerBouton(nom, icone, {x, 0, CoteBouton, CoteBouton}));
        boutons.last()->setCheckable(true);
        // Releasing the pressed button goes back to `Aucun`.
        connect(boutons.last(), &QToolButton::clicked, this,
                [this, choisi = valeur](bool enfonce) { accident = enfonce ? choisi : TAccident::Aucun; });
        x += CoteBouton;
    }
    // Releases the other two on a click. `setChecked` does not emit `clicked`, so this does not
    // run their handlers and `accident` keeps the new choice.
    for (QToolButton* bouton : boutons)
        for (QToolButton* autre : boutons)
            if (autre != bouton)
                connect(bouton, &QToolButton::clicked, autre, [autre] { autre->setChecked(false); });
}

void TFSolfege::CreerTonalite()
{
    NomTon->setObjectName("NomTon");
    NomTon->setGeometry(2, 26, 26, 28);
    NomTon->setAlignment(Qt::AlignCenter);
    // It stands on the white of the staves, whatever the desktop's colours.
    NomTon->setStyleSheet("color: black; font-weight: bold");
    // The arrows are 14 high, so tops at 26 and 40 stack them without a gap.
    for (const auto& [nom, icone, y, pas] :
         {std::tuple{"TonUp", "Fleche_Haut", 26, 1}, std::tuple{"TonDown", "Fleche_Bas", 40, -1}}) {
        QToolButton* bouton = CreerBouton(nom, icone, {28, y, 18, 14});
        bouton->setAutoRaise(false);
        connect(bouton, &QToolButton::clicked, this, [this, sens = pas] { ChangerTonalite(sens); });
    }
}

void TFSolfege::ChangerTonalite(int pas)
{
    // At either limit the arrow does nothing, which also keeps the index into `NomsTonalites` in
    // range.
    if (std::abs(partition.Tonalite + pas) > MaxTonalite)
        return;
    partition.Tonalite += pas;
    partition.Modifier(TChangement::Informations);
}

void TFSolfege::Redessiner()
{
    NomTon->setText(NomsTonalites[partition.Tonalite + MaxTonalite]);
    portee->update();
}

void TFSolfege::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // Moves the origin to the staff's corner, so the clefs line up with it; `-portee->x()`, here
    // -48, is then the palette's left edge.
    peintre.translate(portee->pos());
    portee->DessinerCles(peintre, -portee->x());
}
