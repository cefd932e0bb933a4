/*
 * Numbers the main window's actions and lets code treat neighbours as a run. `operator+` steps
 * from one action to a later one by position, `Suite` collects a stretch of them, and `NomAction`
 * gives the enumerator's own spelling as text. The order of the enumerators is thus part of the
 * contract, and so is their spelling.
 */
#pragma once

#include <QObject>

namespace commandes {
// Gives the namespace the meta-object in which `Q_ENUM_NS` registers the enum; `NomAction` could
// not look up names without it.
Q_NAMESPACE

/// The actions of the main window. Each name is also the action's object name and the name of its picture.
// clang-format off
enum class TAction {
    // No value is set by hand, so they count up from 0 in the order written. An action inserted
    // inside a run shifts those after it and changes what an offset reaches.
    Fichier_Nouveau, Fichier_Ouvrir, Fichier_Parcourir, Fichier_Enregistrer, Fichier_EnregistrerSous,
    Fichier_Proprietes, Fichier_Import_MIDI, Fichier_Import_ASCII, Fichier_Export_MIDI, Fichier_Export_ASCII,
    Fichier_Export_FW220, Fichier_Imprimer, Fichier_Imp_Apercu, Fichier_Imp_Config, Fichier_Quitter,
    Fichier_DernierOuvert,

    Edition_Annuler, Edition_Retablir, Edition_Couper, Edition_Copier, Edition_Coller, Edition_Inserer_MixTableChange,

    Track_First, Track_Previous, Track_Next, Track_Last, Track_Properties, Track_Insert, Track_Remove,

    Bar_First, Bar_Previous, Bar_Next, Bar_Last, Bar_GoTo, Bar_Insert, Bar_Clear,
    Mesure_Signature, Mesure_RenvDeb, Mesure_Repet, Mesure_RenvFin,

    Marker_Ajouter, Marker_Liste, Marker_AllerPrec, Marker_AllerA, Marker_AllerSuiv,

    Beat_Insert, Beat_Delete, CopyBeatToTheEnd, Beat_Link, Note_MoveUp, Note_MoveDown, Accord_Texte, Accord_Diagramme,

    // The seven durations stand together, longest first: `Duree_Accord_Ronde + 2` is
    // `Duree_Accord_Noire`.
    Duree_Accord_Ronde, Duree_Accord_Blanche, Duree_Accord_Noire, Duree_Accord_Croche, Duree_Accord_DCroche,
    Duree_Accord_TCroche, Duree_Accord_QCroche, Duree_Accord_Pointe, Duree_Accord_Silence,
    // The offset is a place and not the number in the name, because 4 and 8 are absent:
    // `Duree_Accord_Triolet_3 + 3` is `Duree_Accord_Triolet_7`.
    Duree_Accord_Triolet_3, Duree_Accord_Triolet_5, Duree_Accord_Triolet_6, Duree_Accord_Triolet_7,
    Duree_Accord_Triolet_9, Duree_Accord_Triolet_10, Duree_Accord_Triolet_11, Duree_Accord_Triolet_12,
    Duree_Accord_Triolet_13,
    // These follow the same numbers as the run above, but with `Beat_1` in front, so the offsets
    // differ by one: `Beat_1 + 1` is `Beat_3`.
    Beat_1, Beat_3, Beat_5, Beat_6, Beat_7, Beat_9, Beat_10, Beat_11, Beat_12, Beat_13,

    Duree_Note_Ronde, Duree_Note_Blanche, Duree_Note_Noire, Duree_Note_Croche, Duree_Note_DCroche, Duree_Note_TCroche,
    Duree_Note_QCroche, Duree_Note_Pointe, Duree_Note_XTuplet, Duree_Note_Liee,

    // The eight levels rise from softest to loudest: `Dynamic_ppp + 4` is `Dynamic_mf`. The two
    // actions on the next line are not levels, so a run of levels ends at `Dynamic_fff`.
    Dynamic_ppp, Dynamic_pp, Dynamic_p, Dynamic_mp, Dynamic_mf, Dynamic_f, Dynamic_ff, Dynamic_fff,
    Dynamic_Accord, Dynamic_SetDefault,

    // In the order of `TEffet`.
    EffetNote_BendType, EffetNote_HOPO, EffetNote_PickSlide, EffetNote_LetRing, EffetNote_Sugeree, EffetAccord_Vibrato,
    EffetAccord_TremoloBar, EffetAccord_HarmN, EffetAccord_HarmA, EffetAccord_FadeIn, EffetAccord_Tapping,
    EffetAccord_Slap, EffetAccord_Pop, EffetNote_Appogiature, EffetAccord_BrushUp, EffetAccord_BrushDown,
    EffetAccord_CoupVB,
    EffetNote_DeadNote,

    Tools_SpeedTrainer, Tools_Transposer, Tools_PlacementAuto, Tools_AssistantLetRing, Tools_AssistantDynamic,
    Tools_CheckBarDuration, Tools_Redecouper, Tools_CompleterReduire, Tools_Solfege, Tools_PercussionAssistant,

    Lecture_JouerPosEC, Lecture_JouerDebut, Lecture_JouerMesureEC, Lecture_JouerMesureEC3, Lecture_JouerMarker,
    Lecture_Stop, Lecture_Debut, Lecture_Fin, Lecture_PasAPas_Ar, Lecture_PasAPas_Av, Lecture_RetourRapide,
    Lecture_AvanceRapide, Lecture_EnBoucle, Lecture_Metronome, Lecture_CountDown, Lecture_JouerPendantSaisie,

    Affichage_Vue_Multipiste, Affichage_Scrolling_Vertical, Affichage_Scrolling_Horizontal, Affichage_Esp_Regulier,
    Affichage_Proportions_Strictes, Affichage_MontrerLetRing, Affichage_MontrerDynamique, Affichage_PermuterVue,
    Affichage_VueHMinMax, Affichage_VueVMinMax,

    // Ten bars, up to `Affichage_ToolBar_Dynamic`. The three actions after them act on the bars as
    // a whole and do not belong in a run of bars.
    Affichage_ToolBar_Fichier, Affichage_ToolBar_Mesure, Affichage_ToolBar_Marker, Affichage_ToolBar_Affichage,
    Affichage_ToolBar_Duration, Affichage_ToolBar_NoteDuration, Affichage_ToolBar_Lecture, Affichage_ToolBar_Tempo,
    Affichage_ToolBar_Effets, Affichage_ToolBar_Dynamic,
    Affichage_ToolBar_All, Affichage_ToolBar_Aucune, Affichage_ToolBar_PosParDefaut,

    Options_Preferences, Options_MIDISetup, Options_CloseMidi,
    Options_LangueAide_FR, Options_LangueAide_US, Options_LangueAide_DE,

    Mn_Aide_Index, FWOnlineMenu, Mn_Aide_APropos,
};
// clang-format on
Q_ENUM_NS(TAction)

} // namespace commandes

using commandes::TAction;

/// The action `rang` places after `premiere`, in a run such as the seven durations.
constexpr TAction operator+(TAction premiere, int rang)
{
    // The range is not checked. A scoped enum is stored as an int, so `Suite` may step one past
    // the last action to end its loop, but such a value names no action.
    return static_cast<TAction>(static_cast<int>(premiere) + rang);
}

/// The actions from `premiere` to `derniere`, both included.
std::vector<TAction> Suite(TAction premiere, TAction derniere);

// The enumerator's name exactly as spelled above, so renaming an action changes this text. It is
// null for a value that is no action. The characters belong to Qt's static data and must not be
// freed.
const char* NomAction(TAction action);
