#pragma once

#include "display/print/uEtatApercu.h"
#include "display/print/uImprimante.h"
#include "midi/engine/uObservateurMidi.h"
#include "platform/MidiSystem.h"
#include "score/model/uPartition.h"
#include "shell/commands/uActions.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class cAffichage;
class cBarreEtat;
class cBarresOutils;
class cMenus;
class cMidi;
class cOrchestre;
class cPalettes;
class cPanneaux;
class cTableMixage;
class cTextes;
struct cConfig;
struct TCommande;

/// The main window. It owns the score and all that shows or plays it, runs the commands, and does the one refresh.
///
/// The commands are free functions on it, in commands/; its menus, bars and panels are the units of window/.
class TMainForm : public QMainWindow, private cObservateurPartition, private cObservateurMidi {
    Q_OBJECT

public:
    /// The settings and the texts outlive the window.
    TMainForm(cConfig& configuration, cTextes& textes,
              std::unique_ptr<platform::MidiSystem> systemeMidi = platform::makeMidiSystem());
    ~TMainForm() override;

    cConfig& Configuration;
    cTextes& Textes;
    cPartition PartitionCourante;
    cPartition PartitionPressePapiers;
    cImprimante Imprimante;
    TEtatApercu EtatApercu;

    /// The tuplet that the tuplet button gives to a beat that has none.
    int DernierTriolet = 3;

    // ---- Commands (Main.cpp)

    QAction* Action(TAction action) const { return actions[static_cast<std::size_t>(action)]; }
    bool EstCochee(TAction action) const;
    /// As if the user had chosen the action: nothing happens while it is disabled.
    void Executer(TAction action);
    /// The same for an action that serves a list of items, such as the markers; its worker reads `Numero`.
    void Executer(TAction action, int numero);
    int Numero(TAction action) const;

    /// Gives the keyboard back to the score.
    void RendreClavier();

    // ---- Playback, as far as every command needs it (MainLecture.cpp)

    cMidi& Midi() const { return *midi; }
    /// What the play button and the space bar do: the last play action used.
    TAction ActionLecture = TAction::Lecture_JouerPosEC;

    bool EnLecture() const;
    void ArreterLecture();
    /// Sounds the beat under the cursor, when the user wants to hear what is entered.
    void JouerAccord();
    /// Moves the cursor; a score that was playing goes on from the new place.
    void DeplacerEnLecture(const std::function<void()>& deplacement);

    // ---- The parts of the window

    cPanneaux& Panneaux() const { return *panneaux; }
    cMenus& Menus() const { return *menus; }
    cBarresOutils& BarresOutils() const { return *barresOutils; }
    cBarreEtat& BarreEtat() const { return *barreEtat; }
    cAffichage& Affichage() const { return *affichage; }
    cOrchestre& Orchestre() const { return *orchestre; }
    cPalettes& Palettes() const { return *palettes; }
    cTableMixage& Mixage() const { return *mixage; }

    void AfficherTitre();

private:
    void CreerActions();
    void Lancer(const TCommande& commande);
    void PartitionChangee(TChangement changement) override;

    // MainCycleDeVie.cpp
    void CreerVues();
    void AppliquerReglages();
    void SauverReglages();
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;

    void BrancherLecture();
    void LectureChangee() override;
    void TempoEffectifChange() override;
    void PortInaccessible(const QString& peripherique) override;

    std::unique_ptr<cMidi> midi;
    bool portSignale = false; ///< the message about a busy device is up, or about to be
    std::vector<QAction*> actions;
    cPanneaux* panneaux = nullptr;
    cAffichage* affichage = nullptr;
    cOrchestre* orchestre = nullptr;
    cTableMixage* mixage = nullptr;
    std::unique_ptr<cMenus> menus;
    std::unique_ptr<cBarresOutils> barresOutils;
    cBarreEtat* barreEtat = nullptr;
    std::unique_ptr<cPalettes> palettes;
    QWidget* Edit_Invisible = nullptr;
};
