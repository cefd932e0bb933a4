/*
 * Links the mixer table to the score in both directions. Rafraichir carries the score's tracks and
 * channels into the table, while ActionTableMixage takes each event of the table and changes the
 * score, opens a pop-up menu or starts the choice of an instrument. Sound changes are written to
 * the main and the effects channel of a track, and sent to the MIDI engine during playback. The
 * scroll bar and the multitrack flag together decide which columns are visible.
 */
#include "mixer/uTableMixage.h"

#include "midi/engine/uMidi.h"
#include "mixer/DlgInstruments.h"
#include "platform/Text.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "widgets/FW_Jauge.h"

#include <QBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace {

/// Leaves the wheel to the window, which scrolls the tracks with it.
class cBarreSansMolette : public QScrollBar {
public:
    // With this attribute set, an ignored wheel event would stop here instead of going on to the
    // parent.
    cBarreSansMolette() : QScrollBar(Qt::Horizontal) { setAttribute(Qt::WA_NoMousePropagation, false); }

protected:
    void wheelEvent(QWheelEvent* evenement) override { evenement->ignore(); }
};

} // namespace

// The table and the scroll bar are made without a parent; adding them to the layout gives them to
// this widget, which then deletes them.
cTableMixage::cTableMixage(cPartition& partition, cMidi& midi, const cTextes& textes)
    : partition(partition), midi(midi), textes(textes), TableMixage(new TFW_MixTable),
      ScrollBarH_Orchestre_Gauche(new cBarreSansMolette),
      Popup_Port(CreerMenu({"PopupMenu_Ports", "PopupMenu_Port_Titre", "PopupMenu_Port_"}, NbPorts,
                           &cTableMixage::ChangerPort)),
      Popup_Channel(CreerMenu({"PopupMenu_Canaux", "MainChannelSelection1", "PopupMenu_Canal_"}, NbCanaux,
                              &cTableMixage::ChangerCanal)),
      Popup_ChannelE(CreerMenu({"PopupMenu_CanauxE", "MainChannelSelection2", "PopupMenu_CanalE_"}, NbCanaux,
                               &cTableMixage::ChangerCanalEffets))
{
    setObjectName("RzPanel_Orchestre_Gauche");
    // Or a right click would bring up the main window's list of tool bars.
    setContextMenuPolicy(Qt::PreventContextMenu);
    TableMixage->setObjectName("TableMixage");
    ScrollBarH_Orchestre_Gauche->setObjectName("ScrollBarH_Orchestre_Gauche");
    // One step for each column from mPort to mTremolo, so at the far end all of them are hidden.
    ScrollBarH_Orchestre_Gauche->setRange(0, mTremolo - mPort + 1);
    ScrollBarH_Orchestre_Gauche->setPageStep(4);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins({});
    disposition->setSpacing(0);
    disposition->addWidget(TableMixage, 1);
    disposition->addWidget(ScrollBarH_Orchestre_Gauche);

    connect(TableMixage, &TFW_MixTable::OnMixActionIntercepted, this, &cTableMixage::ActionTableMixage);
    connect(ScrollBarH_Orchestre_Gauche, &QScrollBar::valueChanged, this, &cTableMixage::MajColonnesMixage);
}

bool cTableMixage::Defilee() const
{
    return ScrollBarH_Orchestre_Gauche->value() > 0;
}

void cTableMixage::Traduire(const cSection& section)
{
    TableMixage->Traduire(section);
    // The first action of each menu is its title; the positions belong to the same section as the
    // table's titles.
    for (const auto& [menu, position] : {std::pair(Popup_Port, 10), {Popup_Channel, 13}, {Popup_ChannelE, 16}})
        menu->actions().front()->setText(SansRaccourci(section[position]));
    // A port without instrument names says so in the user's language.
    MajTableMixage();
}

// ---- From the score to the table

void cTableMixage::Rafraichir(TChangement changement, bool vueMultipiste)
{
    // Set first, because MajColonnesMixage and the later clicks read it.
    multipiste = vueMultipiste;
    MajColonnesMixage();
    if (Touche(changement, TChangement::Pistes | TChangement::Mixage))
        MajTableMixage();
    // Comes after the table has its tracks: SetSelectedPiste clamps to their number, and a track
    // just added would otherwise not be selectable.
    TableMixage->SetSelectedPiste(partition.Curseur().NumPiste);
    TableMixage->SetCanChangePort(!midi.EnLecture());
}

void cTableMixage::MajTableMixage()
{
    for (int port = 1; port <= NbPorts; ++port)
        TableMixage->SetListeInstruments(port, midi.Instruments(port));
    // The tracks must exist in the table before their values are read and set below.
    TableMixage->SetNbPistes(partition.NbPistes());
    for (int numPiste = 1; numPiste <= partition.NbPistes(); ++numPiste)
        MajPisteTableMixage(numPiste);
}

void cTableMixage::MajPisteTableMixage(int numPiste)
{
    const cPiste& piste = partition.Pistes[numPiste];
    const TCanalMidi& canal = partition.CanalDe(piste);
    // Starts from the table's own values, because its gauges have finer positions than the values
    // of the score.
    TValeursMix mix = TableMixage->Values_UnePiste(numPiste).Mix;
    mix.Instrument = canal.Instrument;
    // A thumb between two values stays there, or it would jump about under the mouse.
    for (const TReglageMix reglage : ReglagesMix)
        if (TFW_Jauge::VersValeur(mix[reglage]) != canal[reglage])
            mix[reglage] = canal[reglage] * TFW_Jauge::PositionsParValeur;

    TableMixage->SetValues_UnePiste(numPiste, {.NumPiste = numPiste,
                                               .View = piste.Visible,
                                               .Solo = piste.Solo,
                                               .Mute = piste.Mute,
                                               .Batterie = piste.Batterie,
                                               .NomPiste = platform::fromWindows1252(piste.Nom),
                                               .Port = piste.Port,
                                               .Channel = piste.Canal,
                                               .ChannelE = piste.CanalEffets,
                                               .Mix = mix});
}

/// Scrolling hides columns from the left; the numbers, the switches and the names stay.
void cTableMixage::MajColonnesMixage()
{
    // The column mView is shown in the multitrack view alone.
    TVisibleMix colonnes = TVisibleMix().set().set(mView, multipiste);
    // A scroll value of 2 clears mPort and mPort + 1, which relies on the columns that scroll
    // having consecutive numbers.
    for (int cachees = 0; cachees < ScrollBarH_Orchestre_Gauche->value(); ++cachees)
        colonnes.reset(static_cast<std::size_t>(mPort) + static_cast<std::size_t>(cachees));
    TableMixage->SetVisibleMix(colonnes);
}

// ---- From the table to the score

void cTableMixage::ActionTableMixage(int numPiste, TMixList qui, TMixActionQuoi quoi, int valeur)
{
    // Sent before the action itself, which may open a menu or a dialog.
    emit Touchee();
    cPiste& piste = partition.Pistes[numPiste];
    switch (qui) {
    case mMixLine:
    case mNumPiste:
    case mNomPiste:
        if (quoi == TMixActionQuoi::Selection)
            Selectionner(numPiste);
        break;
    case mView: ChangerVisible(numPiste, valeur == 1); break;
    case mSolo:
    case mMute: ChangerSoloMute(piste, qui, valeur == 1); break;
    case mPort:
    case mChannel:
    case mChannelE: OuvrirMenu(numPiste, qui); break;
    case mInstrument:
        // A new value is applied directly; another action on the instrument opens the dialog,
        // which reports its own change.
        if (quoi != TMixActionQuoi::Valeur)
            return ChoisirInstrument(numPiste);
        DefinirInstrument(piste, valeur);
        partition.Modifier(TChangement::Mixage);
        break;
    // What remains are the gauges, whose position is reduced to a value of the score.
    default: ChangerReglage(piste, ReglageDe(qui), TFW_Jauge::VersValeur(valeur));
    }
}

// A click on the current track asks for its properties, one on another track goes there. In the
// multitrack view a hidden track cannot become the current one.
void cTableMixage::Selectionner(int numPiste)
{
    if (numPiste == partition.Curseur().NumPiste)
        emit ProprietesDemandees();
    else if (!multipiste || partition.Pistes[numPiste].Visible)
        partition.AllerPiste(numPiste);
}

void cTableMixage::ChangerVisible(int numPiste, bool visible)
{
    // In the multitrack view the current track stays visible even when the user switches it off.
    partition.Pistes[numPiste].Visible = visible || (multipiste && numPiste == partition.Curseur().NumPiste);
    partition.Signaler(TChangement::Pistes);
}

void cTableMixage::ChangerSoloMute(cPiste& piste, TMixList qui, bool actif)
{
    // Solo and mute exclude each other: switching one on clears the other, while switching one off
    // leaves the other as it is.
    if (actif)
        piste.Solo = piste.Mute = false;
    (qui == mSolo ? piste.Solo : piste.Mute) = actif;
    midi.AppliquerSolo();
    partition.Signaler(TChangement::Mixage);
}

void cTableMixage::ChoisirInstrument(int numPiste)
{
    const cPiste& piste = partition.Pistes[numPiste];
    // A copy, so that the text for drums changes for the dialog and not in the table.
    TPresentationMix presentation = TableMixage->Presentation();
    presentation.TexteBatterie = textes.Traduire("Gene-DrumKit");
    QStringList noms;
    // Runs from 0 without gaps, so the position of a name in the list is its program number.
    for (int programme = 0; programme <= MaxValeurMidi; ++programme)
        noms << presentation.TexteInstrument(TableMixage->Values_UnePiste(numPiste), programme);

    // Trying a program overwrites both channels of the track, so the channels of the port are
    // saved before the dialog opens.
    const auto avant = partition.Canaux[piste.Port];
    const int ancien = avant[piste.Canal].Instrument;
    const auto choix =
        DemanderInstrument(this, textes, noms, ancien, [&](int programme) { DefinirInstrument(piste, programme); });
    if (choix) {
        // Set again, as the program tried last need not be the one chosen. The score counts as
        // modified from here on, not during the trials.
        DefinirInstrument(piste, *choix);
        partition.Modifier(TChangement::Mixage);
        return;
    }
    // Cancelling restores the saved channels without reporting a change; during playback the old
    // program must also be sent again.
    partition.Canaux[piste.Port] = avant;
    // The drum channel may have had no kit, which sounds as the first one.
    if (midi.EnLecture())
        midi.EnvoyerProgramme(piste, std::max(ancien, 0));
}

// Keeps the effects channel on the same instrument as the main one. It does not report the change,
// because the dialog also uses it for trials; the callers do that.
void cTableMixage::DefinirInstrument(const cPiste& piste, int instrument)
{
    partition.CanalDe(piste).Instrument = instrument;
    partition.Canaux[piste.Port][piste.CanalEffets].Instrument = instrument;
    if (midi.EnLecture())
        midi.EnvoyerProgramme(piste, instrument);
}

void cTableMixage::ChangerReglage(const cPiste& piste, TReglageMix reglage, int valeur)
{
    // Several thumb positions can give the same value, so a small move of the mouse ends here,
    // with nothing sent or reported.
    if (std::exchange(partition.CanalDe(piste)[reglage], valeur) == valeur)
        return;
    partition.Canaux[piste.Port][piste.CanalEffets][reglage] = valeur;
    if (midi.EnLecture())
        midi.EnvoyerReglage(piste, reglage, valeur);
    partition.Modifier(TChangement::Mixage);
}
