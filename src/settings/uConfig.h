#pragma once

#include "score/model/uDiagrammeAccord.h"
#include "score/model/uEffets_Note.h"
#include "score/model/uInformations.h"
#include "settings/uParametres.h"
#include "settings/uVersion.h"

#include <filesystem>
#include <vector>

constexpr int MaxFichiersRecents = 5;
constexpr int MaxBibliothequeAccords = 200;
constexpr int NbPresets = 3;

enum class TLangueAide { SelonPatch, Francais, Anglais, Allemand };
enum class TSonDemarrage { Integre = 1, Fichier, Aucun };
enum class TDefilement { ParEcran = 1, ParPortee };
enum class TRythmeImport { Variable, Blanches, Noires, Croches, DoublesCroches };
enum class TPeriodeRappel { Jamais, Quinzaine, Mois, Trimestre, Semestre };

/// Every setting of the editor. The initial values are the defaults of the settings file.
struct cConfig {
    /// The program folder, which holds the settings file, the patches, the instrument names and the help.
    std::filesystem::path RepertoireProg;

    // Language and files. The names of files in the program folder are the file system's bytes, without extension.
    std::string PatcheLangue;
    TLangueAide FichierAide = TLangueAide::SelonPatch;
    std::filesystem::path RepertoireCourant;
    std::vector<std::filesystem::path> FichiersRecents; ///< most recent first

    // MIDI output.
    TTableau<std::string, NbPorts> MidiOut;    ///< device name, empty for none
    TTableau<std::string, NbPorts> PatchInstr; ///< instrument-name file
    TTableau<bool, NbPorts> LimitBend;         ///< the device bends by one tone at most
    bool PremMidiSetup = true;                 ///< the port set-up has yet to be shown

    // Playback and MIDI export.
    bool JouerPendantSaisie = true;
    bool Metronome = false;
    bool CountDown = false;
    int MetronomeVolume = 16;
    bool DifferentMetronomeFirstSound = true;
    bool PlayEffects = true;
    bool PlayRepeats = true;
    bool ExportEffects = true;
    bool ExportRepeats = true;

    // The view.
    bool ShowLetRingNotes = false;
    bool ShowDynamic = false;
    TDefilement TypeScrolling = TDefilement::ParEcran;
    bool NoteFollowingRectangle = true;
    bool NoteFollowingTriangle = true;
    bool NoteFollowingColor = false;
    TParamEcran ParamEcran;
    TTableau<TParamEcran, NbPresets> ParamEcran_US{
        {TParamEcran::Preset(), TParamEcran::Preset(), TParamEcran::Preset()}};

    // Printing.
    bool BlackBlocks = false;
    TZoneImpression ParamImp;
    TTableau<TZoneImpression, NbPresets> ParamImp_US;

    // What the dialogs remember.
    bool EcouterGraceNote = true;
    bool EcouterBrush = true;
    bool EcouterDiagramme = true;
    bool CleSol = true;
    bool CleFA = true;
    bool AddDiag = true;
    bool AlwaysAddBass = false;
    int DiagSimpleMoyenTout = 1;
    std::vector<TDiagrammeAccord> BibliothequeAccords;
    cInformations Informations; ///< given to every new score

    // Text tablature.
    int NbColASCII = 80;
    TRythmeImport TypeImport = TRythmeImport::Variable;
    int NbTirets = 3; ///< one less than the dashes that stand for a quarter note

    // Start-up and the portal.
    TSonDemarrage StartingMusic = TSonDemarrage::Integre;
    std::filesystem::path StartingFile;
    TPeriodeRappel FWOnlinePeriod = TPeriodeRappel::Trimestre;
    bool FWOnlineAuto = false;
    std::string DateLastFWOnline = DateVersion;

    // Kept in the file, but without effect.
    int BrushDuration = 4;
    int GraceNoteDuration = 1;
    int SignImpNum = 3;
    int SignImpDen = 2;
    bool VerifyRepeats = false;
    bool CheckDuration = false;
    bool UseRMTF = true;

    // Not stored.
    TDynamique DynamiqueCourante = DynamiqueParDefaut; ///< given to the notes entered from now on
    int DernierBrush = 3;

    bool operator==(const cConfig&) const = default;
};
