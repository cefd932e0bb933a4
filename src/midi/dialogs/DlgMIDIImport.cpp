/*
 * Carries out the actions of the MIDI import window. A chosen file is parsed once into `fichier`
 * and its tracks are listed with check boxes; each action then reads the ticks and options as they
 * stand and works on the score or the player. ChoisirFichier must have succeeded before the
 * listening and import actions, which use `fichier`. Both kinds of track import stop the player,
 * run under a progress gauge and end in Conclure.
 */
#include "midi/dialogs/DlgMIDIImport.h"

#include "midi/engine/uMidi.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uRoutines.h"
#include "widgets/DlgAttenteJauge.h"
#include "widgets/DlgFichiers.h"
#include "widgets/DlgMyMsg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>

namespace {

std::string TitreSelonFichier(const std::filesystem::path& chemin)
{
    // Only the first letter changes: "my song.mid" gives "My song". An empty stem stays empty.
    const QString nom = platform::toQString(chemin.stem());
    return platform::toWindows1252(nom.left(1).toUpper() + nom.mid(1));
}

} // namespace

TFMIDIImport::TFMIDIImport(QWidget* parent, const cTextes& textes, THoteImport hote)
    : cDialogue(parent, textes, "TFMIDIImport"), hote(std::move(hote))
{
    const cSection lue = Section("DLG300_IMPM_000");
    // Starts at 0, though the first named text is 1, so that a TTexte value is directly an index
    // into the list.
    for (int position = 0; position <= AideOuvrir; ++position)
        section << lue[position];
    setWindowTitle(section[TitreFenetre]);
    DefinirAide(TAide::ImportMIDI);
    CreerControles();
}

bool TFMIDIImport::ChoisirFichier()
{
    // Before the window is first shown, the file dialog and the error messages belong to its
    // parent.
    const auto chemin = DemanderFichierAOuvrir(isVisible() ? this : parentWidget(), Textes, TGenreFichier::MIDI);
    if (!chemin || !ListerPistes(*chemin))
        return false;
    const QString titre = isVisible() ? section[TitreFenetre] : Textes.Traduire("Fichier-ImportMIDI");
    setWindowTitle(titre + " - " + platform::toQString(chemin->filename()));
    return true;
}

// Each refusal returns before `fichier` and the list are touched, which is what keeps the previous
// file usable.
bool TFMIDIImport::ListerPistes(const std::filesystem::path& chemin)
{
    const auto refuser = [this](const QString& message) {
        MsgErreur(isVisible() ? this : parentWidget(), Textes, message);
        return false;
    };
    const auto octets = platform::readFile(chemin);
    if (!octets)
        return refuser(Textes.Traduire("Fichier-ErreurMIDI"));
    platform::MidiFileContents contenu = platform::parseMidiFile(*octets);
    switch (contenu.fault) {
    case platform::MidiFileFault::None: break;
    case platform::MidiFileFault::Damaged: return refuser(Textes.Traduire("Fichier-MIDINonReconnu"));
    case platform::MidiFileFault::TimedInFrames: return refuser(Textes.Traduire("MidiImp-FormatMIDINonReconnu"));
    case platform::MidiFileFault::UnsupportedFormat:
        return refuser(RemplacerTexte(section[MsgFormat], "%s", QString::number(contenu.format)));
    }

    // `contenu` is moved from here, so nothing after this may read it.
    fichier.emplace(std::move(contenu), TitreSelonFichier(chemin),
                    platform::toWindows1252(Textes.Traduire("Gene-Piste")));
    ListePistes->clear();
    // One row for each entry, in the same order: PistesCochees derives the track numbers from the
    // rows.
    for (const cImportMIDI::TEntree& entree : fichier->Entrees())
        ListePistes->addItem(platform::fromWindows1252(entree.Nom));
    ToutCocher(true);
    return true;
}

// The close button, Escape and the title bar all end here, since QDialog turns each into a reject.
void TFMIDIImport::done(int resultat)
{
    // Only the preview ends with the window, not the score's playback.
    if (!hote.Midi.EnLecture())
        Arreter();
    cDialogue::done(resultat);
}

void TFMIDIImport::ToutCocher(bool cochee)
{
    for (int rang = 0; rang < ListePistes->count(); ++rang)
        ListePistes->item(rang)->setCheckState(cochee ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> TFMIDIImport::PistesCochees()
{
    std::vector<int> numeros;
    // Tracks are numbered from 1: ticks on rows 0 and 2 give {1, 3}.
    for (int rang = 0; rang < ListePistes->count(); ++rang)
        if (ListePistes->item(rang)->checkState() == Qt::Checked)
            numeros.push_back(rang + 1);
    if (numeros.empty())
        MsgErreur(this, Textes, section[MsgAucunePiste]);
    return numeros;
}

TOptionsImport TFMIDIImport::Options() const
{
    // The button ids are the TDuree values given in CreerGrille, so they can be cast straight
    // back.
    return {static_cast<TDuree>(grillePositions->checkedId()), static_cast<TDuree>(grilleDurees->checkedId()),
            CB_OptionsTranspose->isChecked(), CB_TwoChannels->isChecked()};
}

void TFMIDIImport::Ecouter()
{
    // The preview takes the ticked tracks and the file's tempo; the rounding grids and the other
    // options play no part in it.
    if (const std::vector<int> cochees = PistesCochees(); !cochees.empty())
        hote.Midi.JouerApercuImport(fichier->Evenements(cochees), fichier->Tempo());
}

void TFMIDIImport::Arreter()
{
    hote.Midi.Arreter();
}

void TFMIDIImport::ImporterEnTete()
{
    Arreter();
    Conclure(fichier->ImporterEnTete(hote.Partition));
}

void TFMIDIImport::ImporterPistes()
{
    const std::vector<int> cochees = PistesCochees();
    if (cochees.empty())
        return;
    // Stops only once there is something to import, so a press with nothing ticked leaves the
    // preview playing.
    Arreter();
    TImporte importe = TImporte::Tout;
    SousAttenteJauge(this, Textes, [&](const TProgression& progression) {
        importe = fichier->ImporterPistes(hote.Partition, cochees, Options(), progression);
    });
    // The next import then needs a fresh choice, and pressing twice does not bring in the same
    // tracks again.
    ToutCocher(false);
    Conclure(importe);
}

// The user is asked about saving after the ticks are checked and before the score is touched.
// Cancelling there leaves the score and the ticks as they were, but the player has already
// stopped.
void TFMIDIImport::ImportRapide()
{
    const std::vector<int> cochees = PistesCochees();
    if (cochees.empty())
        return;
    Arreter();
    if (!hote.DemanderEnregistrement())
        return;
    TImporte importe = TImporte::Tout;
    SousAttenteJauge(this, Textes, [&](const TProgression& progression) {
        importe = fichier->ImportRapide(hote.Partition, hote.InformationsParDefaut, cochees, Options(), progression);
    });
    Conclure(importe);
}

void TFMIDIImport::Conclure(TImporte importe)
{
    // Debut is a partial import: what was read stays in the score, and the user is told that the
    // limit was reached.
    if (importe == TImporte::Debut)
        MyMsgDlg(this, Textes, Textes.Traduire("Dlg-Attention"), Textes.Traduire("Import-LimiteAtteinte"),
                 TGenreMessage::Avertissement);
}
