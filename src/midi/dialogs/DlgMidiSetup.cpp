/*
 * Lets the user edit a row of settings for each output port and hands the result to the engine.
 * `ConfigurerPorts` runs the whole exchange: it closes the ports, shows the dialog, closes them
 * again, applies the choices if there are any, and reopens. The dialog works on its own widgets
 * and leaves the engine's settings alone until `Demander` returns a complete set. One duplicate
 * check serves both the listen buttons and the final validation.
 */
#include "midi/dialogs/DlgMidiSetup.h"

#include "midi/engine/uMidi.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <set>

namespace {

using TPorts = TTableau<TReglagesPort, NbPorts>;

/// A drop-down list of names, after a first item that stands for none.
class cListeDeNoms : public QComboBox {
public:
    cListeDeNoms(const cTextes& textes, std::vector<std::string> proposes, const std::string& choisi, int largeur)
        : noms(std::move(proposes))
    {
        // The empty name goes in before the items are added, so that an item's index is also its
        // index in `noms`. `Choix` depends on this, so sorting or filtering the items alone would
        // return wrong names.
        noms.insert(noms.begin(), "");
        for (const std::string& nom : noms) {
            addItem(NomAffiche(textes, nom));
            // A chosen name that is not among those proposed matches nothing. The list then stays
            // on its first item, and accepting the dialog returns an empty name for it.
            if (nom == choisi)
                setCurrentIndex(count() - 1);
        }
        setMinimumWidth(largeur * fontMetrics().averageCharWidth());
    }

    // The list holds at least the empty item, so there is a current index to read. The reference
    // points into this widget and must be copied to outlive it.
    const std::string& Choix() const { return noms[static_cast<std::size_t>(currentIndex())]; }

private:
    std::vector<std::string> noms;
};

class TFMIDISetup : public cDialogue {
public:
    TFMIDISetup(QWidget* parent, const cTextes& textes, const TPorts& ports,
                const std::vector<std::string>& peripheriques, const std::vector<std::string>& fichiers,
                std::function<void(const std::string&)> ecouter)
        : cDialogue(parent, textes, "TFMIDISetup"), ecouter(std::move(ecouter))
    {
        setWindowTitle(section[1]);
        auto* GroupBox_MIDIOutput = Creer<QGroupBox>("GroupBox_MIDIOutput", " " + section[2] + " ");
        auto* grille = new QGridLayout(GroupBox_MIDIOutput);
        grille->addWidget(Etiquette("Label_Port", section[3]), 0, 0);
        grille->addWidget(Etiquette("Label_Device", section[4]), 0, 1);
        grille->addWidget(Etiquette("Label_Patch", section[5]), 0, 3);
        // The port number is also the grid row, since row 0 holds the headings.
        for (int port = 1; port <= NbPorts; ++port) {
            const QString numero = QString::number(port);
            const TReglagesPort& actuel = ports[port];
            TRangee& rangee = rangees[port];
            grille->addWidget(EtiquetteDuPort(numero), port, 0, Qt::AlignCenter);
            rangee.Peripherique =
                Creer<cListeDeNoms>("MIDIOutputDevice" + numero, textes, peripheriques, actuel.Peripherique, 32);
            grille->addWidget(rangee.Peripherique, port, 1);
            grille->addWidget(BoutonEcouter(port), port, 2);
            rangee.Patch = Creer<cListeDeNoms>("MIDIOutputPatch" + numero, textes, fichiers, actuel.FichierPatch, 22);
            grille->addWidget(rangee.Patch, port, 3);
            rangee.Limiter = Creer<QCheckBox>("LimiterPitch1Ton" + numero, section[6]);
            rangee.Limiter->setChecked(actuel.LimiterPitch);
            grille->addWidget(rangee.Limiter, port, 4);
        }
        auto* LibBendConfig = Etiquette("LibBendConfig", section[8] + " " + section[9]);
        LibBendConfig->setWordWrap(true);

        auto* corps = new QVBoxLayout;
        corps->addWidget(GroupBox_MIDIOutput);
        corps->addWidget(LibBendConfig);
        Disposer(corps, TAide::ConfigurationMIDI);
        Raccourcis({BT_OK, BT_Annuler});
        PremierFocus(rangees[1].Peripherique);
    }

    // Returns copies of the names, so the result stays valid once the dialog is gone; empty when
    // the user gives up.
    std::optional<TPorts> Demander()
    {
        if (!Executer())
            return std::nullopt;
        TPorts ports;
        for (int port = 1; const TRangee& rangee : rangees)
            ports[port++] = {rangee.Peripherique->Choix(), rangee.Patch->Choix(), rangee.Limiter->isChecked()};
        return ports;
    }

private:
    struct TRangee {
        cListeDeNoms* Peripherique = nullptr;
        cListeDeNoms* Patch = nullptr;
        QCheckBox* Limiter = nullptr;
    };

    QLabel* EtiquetteDuPort(const QString& numero)
    {
        QLabel* etiquette = Etiquette("Label_Port" + numero, numero);
        QFont police = etiquette->font();
        police.setBold(true);
        etiquette->setFont(police);
        return etiquette;
    }

    // Plays the device now selected in the row, accepted or not.
    QToolButton* BoutonEcouter(int port)
    {
        auto* bouton = Creer<QToolButton>("Ecouter" + QString::number(port));
        bouton->setIcon(Icone("Ecouter"));
        bouton->setToolTip(section[7]);
        // `port` is captured by value because the click comes long after this function has
        // returned.
        connect(bouton, &QToolButton::clicked, this, [this, port] {
            if (VerifierPeripheriques())
                ecouter(rangees[port].Peripherique->Choix());
        });
        return bouton;
    }

    // Refuses one device on two ports. With "A", none and "A", the second "A" is already in the
    // set, so the message appears and the result is false. Empty names are skipped, as several
    // ports may go without a device.
    bool VerifierPeripheriques()
    {
        std::set<std::string> pris;
        for (const TRangee& rangee : rangees) {
            const std::string& choix = rangee.Peripherique->Choix();
            if (!choix.empty() && !pris.insert(choix).second) {
                MsgErreur(this, Textes, section[10]);
                return false;
            }
        }
        return true;
    }

    bool Valider() override { return VerifierPeripheriques(); }

    // Initialised before the constructor's body runs, which takes its captions from it.
    const cSection section = Section("DLG300_MIDISETUP_000");
    std::function<void(const std::string&)> ecouter;
    TTableau<TRangee, NbPorts> rangees;
};

} // namespace

bool ConfigurerPorts(QWidget* parent, const cTextes& textes, cMidi& midi)
{
    midi.FermerPorts();
    const auto ecouter = [&](const std::string& peripherique) { midi.EcouterPeripherique(peripherique); };
    // The dialog is a temporary that lives until `Demander` has returned, so `ecouter` may hold
    // `midi` by reference.
    const std::optional<TPorts> choix =
        TFMIDISetup(parent, textes, midi.Ports(), midi.Peripheriques(), midi.ListerFichiersPatch(), ecouter).Demander();
    // Listening leaves port 1 open on the device that was tried. It is closed even after a cancel,
    // so that reopening starts from the configured devices.
    midi.FermerPorts();
    if (choix)
        midi.ConfigurerPorts(*choix);
    midi.OuvrirPorts();
    return choix.has_value();
}
