/*
 * Ties the actions of the main window to the code that carries them out. One constant table holds
 * the rows, and `Commandes` lends it out for reading. A row starts with its action and its worker,
 * something that can be called with the main window; a guard, a shortcut and a check mark may
 * follow. Workers are plain functions, members of the window, small lambdas, or the products of
 * `Avec` and `Sur`, which fix extra arguments in advance. Nothing is run while the table is built:
 * a worker acts only when a caller invokes it with a window.
 */
#include "shell/commands/uCommandes.h"

#include "shell/Main.h"
#include "shell/browser/DlgBrowser.h"
#include "shell/commands/uCommandesASCII.h"
#include "shell/commands/uCommandesAffichage.h"
#include "shell/commands/uCommandesCurseur.h"
#include "shell/commands/uCommandesEffets.h"
#include "shell/commands/uCommandesFichier.h"
#include "shell/commands/uCommandesImpression.h"
#include "shell/commands/uCommandesLangue.h"
#include "shell/commands/uCommandesMesures.h"
#include "shell/commands/uCommandesMidi.h"
#include "shell/commands/uCommandesOutils.h"
#include "shell/commands/uCommandesPistes.h"
#include "shell/commands/uCommandesSaisie.h"
#include "shell/online/DlgApropos.h"
#include "shell/online/uFWOnline.h"
#include "shell/window/uPalettes.h"

namespace {

using enum TAction;
using enum TGarde;
using enum TCoche;

/// A worker with its arguments.
template <class TFonction, class... TArguments>
TOuvrier Avec(TFonction fonction, TArguments... arguments)
{
    // The captures are copies, because the worker outlives this call and references to the
    // parameters would dangle. `Avec(ChoisirTriolet, 5)` thus stores the function and the 5, and
    // running it calls `ChoisirTriolet(fenetre, 5)`. The window always goes first, so a function
    // used here takes it as its first parameter. The copies are constant inside the lambda: each
    // run passes the same values, and the function cannot take them by non-const reference.
    // Default arguments do not apply through the stored function, so each further argument must be
    // given in the row. A result, if there is one, is dropped.
    return [=](TMainForm& fenetre) { fonction(fenetre, arguments...); };
}

/// An operation of the current score with its arguments.
template <class TOperation, class... TArguments>
TOuvrier Sur(TOperation operation, TArguments... arguments)
{
    // `PartitionCourante` is looked up in the window at each run, so the worker acts on the score
    // the window holds then and keeps none of its own. The operation is a pointer to a member
    // function, and the brackets around `.*` are needed because a call binds more tightly.
    // `Sur(&cPartition::ChangerDuree, TCibleDuree::Accord, TDuree::Noire)` runs
    // `ChangerDuree(TCibleDuree::Accord, TDuree::Noire)` on the score. The operation does not
    // receive the window, so a command that also needs the window or a dialog goes through a
    // function or `Avec` instead.
    return [=](TMainForm& fenetre) { (fenetre.PartitionCourante.*operation)(arguments...); };
}

/// For an action that is no more than its check mark.
void RienDePlus(TMainForm&) {}

// Rows are grouped by subject and do not follow `TAction`, so an action's value is no index here:
// place 2 holds `Fichier_DernierOuvert`, while value 2 is `Fichier_Parcourir`. Find a row by its
// action. Fields are positional and those left off the end take their defaults, so a check mark
// without a shortcut still needs the guard and "" before it. Actions may share a worker: the four
// with `AppliquerOptionsLecture` pass it only the window, not which of them was chosen.
// `Bar_First` and `Lecture_Debut` do the same move, but only the first carries the shortcut.
const TCommande Table[] = {
    // Score files.
    {Fichier_Nouveau, NouveauDocument, Libre, "Ctrl+N"},
    {Fichier_Ouvrir, Ouvrir, Libre, "Ctrl+O"},
    {Fichier_DernierOuvert, OuvrirFichierRecent},
    {Fichier_Enregistrer, Enregistrer, Libre, "Ctrl+S"},
    {Fichier_EnregistrerSous, EnregistrerSous},
    {Fichier_Export_FW220, ExporterFormatPrecedent},
    {Fichier_Quitter, &TMainForm::close},

    // Text tablature.
    {Fichier_Import_ASCII, ImporterDepuisASCII},
    {Fichier_Export_ASCII, ExporterEnASCII, HorsLecture},

    // MIDI import.
    {Fichier_Import_MIDI, OuvrirImportMIDI},

    // MIDI export and ports.
    {Fichier_Export_MIDI, ExporterEnMIDI},
    {Options_MIDISetup, ConfigurerMIDI},
    {Options_CloseMidi, FermerMIDI, ArreterDAbord},

    // Printing and preferences.
    {Fichier_Imprimer, ImprimerPiste, Libre, "Ctrl+P"},
    {Fichier_Imp_Apercu, MontrerApercu},
    {Fichier_Imp_Config, ConfigurerImprimante},
    {Options_Preferences, Preferences, Libre, "F7"},

    // Browser, portal and About box.
    {Fichier_Parcourir, Parcourir, Libre, "Ctrl+B"},
    {FWOnlineMenu, [](TMainForm& fenetre) { LancerFWOnline(fenetre.Configuration); }},
    {Mn_Aide_APropos, [](TMainForm& fenetre) { AfficherApropos(&fenetre, fenetre.Textes); }},

    // Information, bars, tracks and markers, through their dialogs.
    {Fichier_Proprietes, ProprietesPartition, Libre, "F5"},
    {Edition_Couper, CouperMesures, HorsLecture, "Ctrl+X"},
    {Edition_Copier, CopierMesures, HorsLecture, "Ctrl+C"},
    {Edition_Coller, CollerMesures, HorsLecture, "Ctrl+V"},
    {Bar_Insert, InsererMesure, Libre, "Ctrl+Ins"},
    {Bar_Clear, ViderMesures},
    {Bar_GoTo, AllerAMesureDialogue},
    {Mesure_Signature, ChangerSignature, HorsLecture},
    {Mesure_Repet, ChangerRepetition, HorsLecture, "", ACocher},
    {Mesure_RenvFin, ChangerRenvoiFin, HorsLecture, "", ACocher},
    {Track_Properties, ProprietesPiste, Libre, "F6"},
    {Track_Insert, AjouterPiste, Libre, "Ctrl+Shift+Ins"},
    {Track_Remove, SupprimerPisteCourante, Libre, "Ctrl+Shift+Del"},
    {Marker_Ajouter, AjouterMarkerDialogue, Libre, "Shift+Ins"},
    {Marker_Liste, ListerMarkers},

    // Effects and attachments that have a dialog.
    {EffetNote_BendType, EffetBend, HorsLecture, "B", ACocher},
    {EffetNote_Appogiature, EffetAppogiature, HorsLecture, "G", ACocher},
    {EffetAccord_BrushUp, Avec(EffetBrush, TEffet::BrushUp), HorsLecture, "Ctrl+D", ACocher},
    {EffetAccord_BrushDown, Avec(EffetBrush, TEffet::BrushDown), HorsLecture, "Ctrl+U", ACocher},
    {EffetAccord_CoupVB, EffetCoupVB, HorsLecture, "", ACocher},
    {Edition_Inserer_MixTableChange, ChangementTableMixage, HorsLecture, "F10", ACocher},
    {Accord_Texte, EditerTexte, HorsLecture, "T", ACocher},

    // Chords.
    {Accord_Diagramme, EditerDiagramme, HorsLecture, "A", ACocher},

    // Tools.
    {Tools_SpeedTrainer, OutilSpeedTrainer, ArreterDAbord, "F9"},
    {Tools_Transposer, OutilTransposer, ArreterDAbord},
    {Tools_PlacementAuto, OutilPlacementAuto, ArreterDAbord},
    {Tools_AssistantLetRing, OutilAssistantLetRing, ArreterDAbord},
    {Tools_AssistantDynamic, OutilAssistantDynamic, ArreterDAbord},
    {Tools_Redecouper, OutilRedecouper, ArreterDAbord},
    {Tools_CompleterReduire, OutilCompleter, ArreterDAbord},
    {Tools_CheckBarDuration, VerifierDureeMesures, Libre, "F8"},
    {Note_MoveUp, Avec(OutilDeplacerNote, TSens::Precedent), Libre, "Shift+Up"},
    {Note_MoveDown, Avec(OutilDeplacerNote, TSens::Suivant), Libre, "Shift+Down"},

    // Palettes.
    {Tools_Solfege, [](TMainForm& fenetre) { fenetre.Palettes().BasculerSolfege(); }, Libre, "", ACocher},
    {Tools_PercussionAssistant, [](TMainForm& fenetre) { fenetre.Palettes().BasculerBatterie(); }, Libre, "", ACocher},

    // Playback.
    {Lecture_JouerPosEC, Avec(Jouer, Lecture_JouerPosEC)},
    {Lecture_JouerDebut, Avec(Jouer, Lecture_JouerDebut)},
    {Lecture_JouerMesureEC, Avec(Jouer, Lecture_JouerMesureEC)},
    {Lecture_JouerMesureEC3, JouerMesureDepuisMenu},
    {Lecture_JouerMarker, JouerDepuisMarker},
    {Lecture_Stop, &TMainForm::ArreterLecture},
    {Lecture_PasAPas_Ar, Avec(PasAPas, TSens::Precedent)},
    {Lecture_PasAPas_Av, Avec(PasAPas, TSens::Suivant)},
    {Lecture_RetourRapide, Avec(DeplacementRapide, TSens::Precedent)},
    {Lecture_AvanceRapide, Avec(DeplacementRapide, TSens::Suivant)},
    {Lecture_EnBoucle, AppliquerOptionsLecture, Libre, "", ACocher},
    {Lecture_Metronome, AppliquerOptionsLecture, Libre, "", ACocher},
    {Lecture_CountDown, AppliquerOptionsLecture, Libre, "", ACocher},
    {Lecture_JouerPendantSaisie, AppliquerOptionsLecture, Libre, "", ACocher},

    // Moves.
    {Track_First, Avec(ChangerDePiste, TSens::Premier), Libre, "Ctrl+Shift+Up"},
    {Track_Previous, Avec(ChangerDePiste, TSens::Precedent), Libre, "Ctrl+Up"},
    {Track_Next, Avec(ChangerDePiste, TSens::Suivant), Libre, "Ctrl+Down"},
    {Track_Last, Avec(ChangerDePiste, TSens::Dernier), Libre, "Ctrl+Shift+Down"},
    {Bar_First, Avec(ChangerDeMesure, TSens::Premier), ArreterDAbord, "Ctrl+Shift+Left"},
    {Bar_Previous, Avec(ChangerDeMesure, TSens::Precedent), ArreterDAbord, "Ctrl+Left"},
    {Bar_Next, Avec(ChangerDeMesure, TSens::Suivant), ArreterDAbord, "Ctrl+Right"},
    {Bar_Last, Avec(ChangerDeMesure, TSens::Dernier), ArreterDAbord, "Ctrl+Shift+Right"},
    {Lecture_Debut, Avec(ChangerDeMesure, TSens::Premier), ArreterDAbord},
    {Lecture_Fin, Avec(ChangerDeMesure, TSens::Dernier), ArreterDAbord},
    {Marker_AllerPrec, Avec(ChangerDeMarker, TSens::Precedent), Libre, "Shift+Left"},
    {Marker_AllerSuiv, Avec(ChangerDeMarker, TSens::Suivant), Libre, "Shift+Right"},
    {Marker_AllerA, AllerAuMarker},

    // Entry.
    {Beat_Insert, Sur(&cPartition::InsererAccord), Libre, "Ins"},
    {Beat_Delete, Sur(&cPartition::SupprimerAccord), Libre, "Ctrl+Del"},
    {CopyBeatToTheEnd, Sur(&cPartition::CopierAccordEnFin), HorsLecture, "C"},
    {Beat_Link, Sur(&cPartition::LierAccord), Libre, "Ctrl+L"},
    {Duree_Accord_Silence, Sur(&cPartition::Silence), Libre, "R"},
    {Duree_Note_Liee, BasculerLiaison, Libre, "L", ACocher},
    {EffetNote_DeadNote, SaisirNoteMorte, Libre, "X", ACocher},
    {Mesure_RenvDeb, Sur(&cPartition::BasculerRenvoiDebut), HorsLecture, "", ACocher},

    // Durations.
    {Duree_Accord_Ronde, Sur(&cPartition::ChangerDuree, TCibleDuree::Accord, TDuree::Ronde), Libre, "", ACocher},
    {Duree_Accord_Blanche, Sur(&cPartition::ChangerDuree, TCibleDuree::Accord, TDuree::Blanche), Libre, "", ACocher},
    {Duree_Accord_Noire, Sur(&cPartition::ChangerDuree, TCibleDuree::Accord, TDuree::Noire), Libre, "", ACocher},
    {Duree_Accord_Croche, Sur(&cPartition::ChangerDuree, TCibleDuree::Accord, TDuree::Croche), Libre, "", ACocher},
    {Duree_Accord_DCroche, Sur(&cPartition::ChangerDuree, TCibleDuree::Accord, TDuree::DCroche), Libre, "", ACocher},
    {Duree_Accord_TCroche, Sur(&cPartition::ChangerDuree, TCibleDuree::Accord, TDuree::TCroche), Libre, "", ACocher},
    {Duree_Accord_QCroche, Sur(&cPartition::ChangerDuree, TCibleDuree::Accord, TDuree::QCroche), Libre, "", ACocher},
    {Duree_Accord_Pointe, Sur(&cPartition::BasculerPointe, TCibleDuree::Accord), Libre, "", ACocher},
    {Duree_Note_Ronde, Sur(&cPartition::ChangerDuree, TCibleDuree::Note, TDuree::Ronde), Libre, "", ACocher},
    {Duree_Note_Blanche, Sur(&cPartition::ChangerDuree, TCibleDuree::Note, TDuree::Blanche), Libre, "", ACocher},
    {Duree_Note_Noire, Sur(&cPartition::ChangerDuree, TCibleDuree::Note, TDuree::Noire), Libre, "", ACocher},
    {Duree_Note_Croche, Sur(&cPartition::ChangerDuree, TCibleDuree::Note, TDuree::Croche), Libre, "", ACocher},
    {Duree_Note_DCroche, Sur(&cPartition::ChangerDuree, TCibleDuree::Note, TDuree::DCroche), Libre, "", ACocher},
    {Duree_Note_TCroche, Sur(&cPartition::ChangerDuree, TCibleDuree::Note, TDuree::TCroche), Libre, "", ACocher},
    {Duree_Note_QCroche, Sur(&cPartition::ChangerDuree, TCibleDuree::Note, TDuree::QCroche), Libre, "", ACocher},
    {Duree_Note_Pointe, Sur(&cPartition::BasculerPointe, TCibleDuree::Note), Libre, "", ACocher},
    {Duree_Note_XTuplet, Sur(&cPartition::BasculerTrioletNote), Libre, "", ACocher},
    {Duree_Accord_Triolet_3, Avec(BasculerTriolet, 3), Libre, "", ACocher},
    {Duree_Accord_Triolet_5, Avec(BasculerTriolet, 5), Libre, "", ACocher},
    {Duree_Accord_Triolet_6, Avec(BasculerTriolet, 6), Libre, "", ACocher},
    {Duree_Accord_Triolet_7, Avec(BasculerTriolet, 7), Libre, "", ACocher},
    {Duree_Accord_Triolet_9, Avec(BasculerTriolet, 9), Libre, "", ACocher},
    {Duree_Accord_Triolet_10, Avec(BasculerTriolet, 10), Libre, "", ACocher},
    {Duree_Accord_Triolet_11, Avec(BasculerTriolet, 11), Libre, "", ACocher},
    {Duree_Accord_Triolet_12, Avec(BasculerTriolet, 12), Libre, "", ACocher},
    {Duree_Accord_Triolet_13, Avec(BasculerTriolet, 13), Libre, "", ACocher},
    {Beat_1, Avec(ChoisirTriolet, SansTriolet), Libre, "", ACocher},
    {Beat_3, Avec(ChoisirTriolet, 3), Libre, "", ACocher},
    {Beat_5, Avec(ChoisirTriolet, 5), Libre, "", ACocher},
    {Beat_6, Avec(ChoisirTriolet, 6), Libre, "", ACocher},
    {Beat_7, Avec(ChoisirTriolet, 7), Libre, "", ACocher},
    {Beat_9, Avec(ChoisirTriolet, 9), Libre, "", ACocher},
    {Beat_10, Avec(ChoisirTriolet, 10), Libre, "", ACocher},
    {Beat_11, Avec(ChoisirTriolet, 11), Libre, "", ACocher},
    {Beat_12, Avec(ChoisirTriolet, 12), Libre, "", ACocher},
    {Beat_13, Avec(ChoisirTriolet, 13), Libre, "", ACocher},

    // Dynamics, and the effects that are simply on or off.
    {Dynamic_ppp, Avec(ChoisirDynamique, TDynamique::ppp), HorsLecture, "", ACocher},
    {Dynamic_pp, Avec(ChoisirDynamique, TDynamique::pp), HorsLecture, "", ACocher},
    {Dynamic_p, Avec(ChoisirDynamique, TDynamique::p), HorsLecture, "", ACocher},
    {Dynamic_mp, Avec(ChoisirDynamique, TDynamique::mp), HorsLecture, "", ACocher},
    {Dynamic_mf, Avec(ChoisirDynamique, TDynamique::mf), HorsLecture, "", ACocher},
    {Dynamic_f, Avec(ChoisirDynamique, TDynamique::f), HorsLecture, "", ACocher},
    {Dynamic_ff, Avec(ChoisirDynamique, TDynamique::ff), HorsLecture, "", ACocher},
    {Dynamic_fff, Avec(ChoisirDynamique, TDynamique::fff), HorsLecture, "", ACocher},
    {Dynamic_Accord, RienDePlus, Libre, "", ACocher},
    {Dynamic_SetDefault, RetenirDynamique},
    {EffetNote_HOPO, Avec(BasculerEffetSimple, TEffet::Hammer), HorsLecture, "H", ACocher},
    {EffetNote_PickSlide, Avec(BasculerEffetSimple, TEffet::Glisse), HorsLecture, "S", ACocher},
    {EffetNote_LetRing, Avec(BasculerEffetSimple, TEffet::LetRing), HorsLecture, "I", ACocher},
    {EffetNote_Sugeree, Avec(BasculerEffetSimple, TEffet::NoteSugeree), HorsLecture, "", ACocher},
    {EffetAccord_Vibrato, Avec(BasculerEffetSimple, TEffet::Vibrato), HorsLecture, "V", ACocher},
    {EffetAccord_TremoloBar, Avec(BasculerEffetSimple, TEffet::TremoloBar), HorsLecture, "", ACocher},
    {EffetAccord_HarmN, Avec(BasculerEffetSimple, TEffet::HarmoniqueNaturelle), HorsLecture, "", ACocher},
    {EffetAccord_HarmA, Avec(BasculerEffetSimple, TEffet::HarmoniqueArtificielle), HorsLecture, "", ACocher},
    {EffetAccord_FadeIn, Avec(BasculerEffetSimple, TEffet::FadeIn), HorsLecture, "F", ACocher},
    {EffetAccord_Tapping, Avec(BasculerEffetSimple, TEffet::Tapping), HorsLecture, "", ACocher},
    {EffetAccord_Slap, Avec(BasculerEffetSimple, TEffet::Slap), HorsLecture, "", ACocher},
    {EffetAccord_Pop, Avec(BasculerEffetSimple, TEffet::Pop), HorsLecture, "", ACocher},

    // The view.
    {Affichage_Vue_Multipiste, AppliquerVueMultipiste, Libre, "", ACocher},
    {Affichage_Scrolling_Vertical, Avec(ChoisirDefilement, true), Libre, "", ACocher},
    {Affichage_Scrolling_Horizontal, Avec(ChoisirDefilement, false), Libre, "", ACocher},
    {Affichage_Esp_Regulier, AppliquerEspacementRegulier, Libre, "", ACocher},
    {Affichage_Proportions_Strictes, RienDePlus, Libre, "", ACocher},
    {Affichage_MontrerLetRing, AppliquerOptionsVue, Libre, "F11", ACocher},
    {Affichage_MontrerDynamique, AppliquerOptionsVue, Libre, "F12", ACocher},
    {Affichage_PermuterVue, PermuterVue},

    // Tool bars.
    {Affichage_ToolBar_Fichier, Avec(MontrerBarre, Affichage_ToolBar_Fichier), Libre, "", ACocher},
    {Affichage_ToolBar_Mesure, Avec(MontrerBarre, Affichage_ToolBar_Mesure), Libre, "", ACocher},
    {Affichage_ToolBar_Marker, Avec(MontrerBarre, Affichage_ToolBar_Marker), Libre, "", ACocher},
    {Affichage_ToolBar_Affichage, Avec(MontrerBarre, Affichage_ToolBar_Affichage), Libre, "", ACocher},
    {Affichage_ToolBar_Duration, Avec(MontrerBarre, Affichage_ToolBar_Duration), Libre, "", ACocher},
    {Affichage_ToolBar_NoteDuration, Avec(MontrerBarre, Affichage_ToolBar_NoteDuration), Libre, "", ACocher},
    {Affichage_ToolBar_Lecture, Avec(MontrerBarre, Affichage_ToolBar_Lecture), Libre, "", ACocher},
    {Affichage_ToolBar_Tempo, Avec(MontrerBarre, Affichage_ToolBar_Tempo), Libre, "", ACocher},
    {Affichage_ToolBar_Effets, Avec(MontrerBarre, Affichage_ToolBar_Effets), Libre, "", ACocher},
    {Affichage_ToolBar_Dynamic, Avec(MontrerBarre, Affichage_ToolBar_Dynamic), Libre, "", ACocher},
    {Affichage_ToolBar_All, Avec(MontrerToutesLesBarres, true)},
    {Affichage_ToolBar_Aucune, Avec(MontrerToutesLesBarres, false)},
    {Affichage_ToolBar_PosParDefaut, RangerLesBarres},

    // Help.
    {Options_LangueAide_FR, Avec(ChoisirLangueAide, TLangueAide::Francais), Libre, "", ACocher},
    {Options_LangueAide_US, Avec(ChoisirLangueAide, TLangueAide::Anglais), Libre, "", ACocher},
    {Options_LangueAide_DE, Avec(ChoisirLangueAide, TLangueAide::Allemand), Libre, "", ACocher},
    {Mn_Aide_Index, AfficherIndexAide, Libre, "F1"},

    // In no menu, and without effect.
    {Edition_Annuler, RienDePlus, Libre, "Ctrl+Z"},
    {Edition_Retablir, RienDePlus, Libre, "Ctrl+Shift+Z"},
    {Affichage_VueHMinMax, RienDePlus},
    {Affichage_VueVMinMax, RienDePlus},
};

} // namespace

// Lends the table without copying it. The rows are constant and have static storage, so the span
// stays valid until the program ends and callers may keep pointers to rows. Call it once `main`
// has begun, since the language sets no order between the start-up of statics in different source
// files.
std::span<const TCommande> Commandes()
{
    // The span takes its length from the array's type, so a row added to the table is seen by
    // callers with no count to update. This works because `Table` is a true array; a bare pointer
    // would carry no length.
    return Table;
}
