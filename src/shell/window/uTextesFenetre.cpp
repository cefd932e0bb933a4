/*
 * Gives the main window its texts in the current language. A constant table ties actions to the
 * captions and tooltips they take, as references made of a section, a position and a suffix;
 * cTextesFenetre loads the sections and turns such references into strings.
 * TraduireFenetrePrincipale runs the whole: actions first, then the menus, tool bars, status bar
 * and other parts. Legende reads the same table for code that needs an action's caption without
 * the action itself.
 */
#include "shell/window/uTextesFenetre.h"

#include "display/screen/uAffichage.h"
#include "display/screen/uOrchestre.h"
#include "mixer/uTableMixage.h"
#include "shell/Main.h"
#include "shell/window/uBarreEtat.h"
#include "shell/window/uBarresOutils.h"
#include "shell/window/uMenus.h"

#include <QAction>

namespace {

using enum TAction;

/// By `TSectionFenetre`.
constexpr std::string_view Sections[] = {"DLG_DYNA_000", "MN_000", "MIXT300_000", "MN300_000", "DLG300_FWONLINE_000"};

// Positions count from 1, since operator[] looks up only those above 0.
constexpr TTexte Dyna(int position)
{
    return {TSectionFenetre::Dynamique, position};
}

// The order of the fields matters, as TraduireActions unpacks them by position. An action without
// a Bulle gets an empty tooltip, and Qt then shows one made from its caption.
struct TTextesAction {
    TAction Action;
    TTexte Legende;
    TTexte Bulle = {};
};

// One row for each action: Legende stops at the first match, whereas TraduireActions would let a
// later row win. The playback rows with {} as caption have only a tooltip. The seven Duree_Accord_
// values from Ronde to QCroche share one tooltip, which names the +/- keys. The tuplet actions
// from Duree_Accord_Triolet_3 on have no row and get their tooltips in TraduireActions.
constexpr TTextesAction TextesActions[] = {
    {Fichier_Nouveau, Mn(2) + "...", Mn(2)},
    {Fichier_Ouvrir, Mn(3) + "...", Mn(3)},
    {Fichier_Parcourir, Mn(4) + "..."},
    {Fichier_Enregistrer, Mn(5), Mn(5)},
    {Fichier_EnregistrerSous, Mn(6) + "..."},
    {Fichier_Proprietes, Mn300(1) + "...", Mn300(1)},
    {Fichier_Import_MIDI, Mn(11) + "..."},
    {Fichier_Import_ASCII, Mn(12) + "..."},
    {Fichier_Export_MIDI, Mn(11) + "..."},
    {Fichier_Export_ASCII, Mn(12) + "..."},
    {Fichier_Export_FW220, Mn300(64) + "..."},
    {Fichier_Imprimer, Mn(13) + "...", Mn(13)},
    {Fichier_Imp_Apercu, Mn(14) + "...", Mn(14)},
    {Fichier_Imp_Config, Mn(15) + "..."},
    {Fichier_Quitter, Mn(16)},

    {Edition_Couper, Mn(18), Mn(18)},
    {Edition_Copier, Mn(19), Mn(19)},
    {Edition_Coller, Mn(20), Mn(20)},
    {Bar_Insert, Mn(21), Mn(21)},
    {Bar_Clear, Mn(22) + "...", Mn(22)},
    {Edition_Inserer_MixTableChange, Mn(23) + "...", Mn(23)},

    {Track_First, Mn300(2)},
    {Track_Previous, Mn300(3)},
    {Track_Next, Mn300(4)},
    {Track_Last, Mn300(5)},
    {Track_Properties, Mn300(8) + "...", Mn300(9)},
    {Track_Insert, Mn300(10) + "...", Mn300(11)},
    {Track_Remove, Mn300(12)},

    {Bar_First, Mn300(13)},
    {Bar_Previous, Mn300(14)},
    {Bar_Next, Mn300(15)},
    {Bar_Last, Mn300(16)},
    {Mesure_Signature, Mn(36) + "...", Mn(37)},
    {Mesure_RenvDeb, Mn(38), Mn(38)},
    {Mesure_RenvFin, Mn(39) + "...", Mn(39)},
    {Mesure_Repet, Mn(40) + "...", Mn(40)},

    {Beat_Insert, Mn(56)},
    {Beat_Delete, Mn(57)},
    {CopyBeatToTheEnd, Mn(58)},
    {Beat_Link, Mn300(17)},
    {Duree_Note_Liee, Mn300(18), Mn300(18)},
    {Duree_Accord_Silence, Mn(53), Mn(53)},
    {Accord_Diagramme, Mn(50) + "...", Mn(50)},
    {Accord_Texte, Mn(51) + "...", Mn(51)},
    {Note_MoveUp, Mn(59)},
    {Note_MoveDown, Mn(61)},

    {Duree_Accord_Ronde, Mn(42), Mn300(19) + " (+/-)"},
    {Duree_Accord_Blanche, Mn(43), Mn300(19) + " (+/-)"},
    {Duree_Accord_Noire, Mn(44), Mn300(19) + " (+/-)"},
    {Duree_Accord_Croche, Mn(45), Mn300(19) + " (+/-)"},
    {Duree_Accord_DCroche, Mn(46), Mn300(19) + " (+/-)"},
    {Duree_Accord_TCroche, Mn(47), Mn300(19) + " (+/-)"},
    {Duree_Accord_QCroche, Mn(48), Mn300(19) + " (+/-)"},
    {Duree_Accord_Pointe, Mn(49)},
    {Beat_1, Mn300(21)},
    {Beat_3, TexteFixe("3")},
    {Beat_5, TexteFixe("5")},
    {Beat_6, TexteFixe("6")},
    {Beat_7, TexteFixe("7")},
    {Beat_9, TexteFixe("9")},
    {Beat_10, TexteFixe("10")},
    {Beat_11, TexteFixe("11")},
    {Beat_12, TexteFixe("12")},
    {Beat_13, TexteFixe("13")},
    {Duree_Note_Ronde, Mn(42)},
    {Duree_Note_Blanche, Mn(43)},
    {Duree_Note_Noire, Mn(44)},
    {Duree_Note_Croche, Mn(45)},
    {Duree_Note_DCroche, Mn(46)},
    {Duree_Note_TCroche, Mn(47)},
    {Duree_Note_QCroche, Mn(48)},
    {Duree_Note_Pointe, Mn(49)},
    {Duree_Note_XTuplet, Mn300(22)},

    {Dynamic_ppp, TexteFixe("ppp"), TexteFixe("ppp")},
    {Dynamic_pp, TexteFixe("pp"), TexteFixe("pp")},
    {Dynamic_p, TexteFixe("p"), TexteFixe("p")},
    {Dynamic_mp, TexteFixe("mp"), TexteFixe("mp")},
    {Dynamic_mf, TexteFixe("mf"), TexteFixe("mf")},
    {Dynamic_f, TexteFixe("f"), TexteFixe("f")},
    {Dynamic_ff, TexteFixe("ff"), TexteFixe("ff")},
    {Dynamic_fff, TexteFixe("fff"), TexteFixe("fff")},
    {Dynamic_SetDefault, Dyna(2), Dyna(3)},
    {Dynamic_Accord, Dyna(4), Dyna(5)},

    {EffetNote_BendType, Mn300(25) + "...", Mn300(25)},
    {EffetNote_HOPO, Mn300(66), Mn300(66)},
    {EffetNote_PickSlide, Mn300(67), Mn300(67)},
    {EffetNote_LetRing, Mn(70), Mn(70)},
    {EffetNote_Appogiature, Mn(71) + "...", Mn(71)},
    {EffetNote_Sugeree, Mn(72), Mn(72)},
    {EffetNote_DeadNote, Mn(52), Mn(52)},
    {EffetAccord_Vibrato, Mn(73), Mn(73)},
    {EffetAccord_TremoloBar, Mn(74), Mn(74)},
    {EffetAccord_CoupVB, Mn(75) + "...", Mn(75)},
    {EffetAccord_HarmN, Mn(76), Mn(76)},
    {EffetAccord_HarmA, Mn(77), Mn(77)},
    {EffetAccord_FadeIn, Mn(78), Mn(78)},
    {EffetAccord_Tapping, Mn(79), Mn(79)},
    {EffetAccord_Slap, Mn(80), Mn(80)},
    {EffetAccord_Pop, Mn(81), Mn(81)},
    {EffetAccord_BrushDown, Mn(82) + "...", Mn(82)},
    {EffetAccord_BrushUp, Mn(83) + "...", Mn(83)},

    {Marker_Ajouter, Mn300(28) + "...", Mn300(27)},
    {Marker_Liste, Mn300(30) + "...", Mn300(29)},
    {Marker_AllerPrec, Mn300(32), Mn300(31)},
    {Marker_AllerSuiv, Mn300(36), Mn300(35)},

    {Tools_Transposer, Mn(86) + "..."},
    {Tools_Redecouper, Mn(87) + "..."},
    {Tools_CompleterReduire, Mn(88)},
    {Tools_PlacementAuto, Mn(89) + "..."},
    {Tools_AssistantLetRing, Mn(90) + "..."},
    {Tools_AssistantDynamic, Mn300(69) + "..."},
    {Tools_CheckBarDuration, Mn(91) + "..."},
    {Tools_Solfege, Mn(92)},
    {Tools_PercussionAssistant, Mn(93)},
    {Tools_SpeedTrainer, Mn(94) + "..."},

    {Lecture_JouerPosEC, Mn300(39), Mn300(39)},
    {Lecture_JouerDebut, Mn(96), Mn(97)},
    {Lecture_JouerMesureEC, Mn(100), Mn(101)},
    {Lecture_JouerMesureEC3, Mn(100)},
    {Lecture_Stop, Mn(102), Mn(103)},
    {Lecture_EnBoucle, Mn(104), Mn(104)},
    {Lecture_Metronome, Mn(105), Mn(105)},
    {Lecture_CountDown, Mn300(41), Mn300(41)},
    {Lecture_JouerPendantSaisie, Mn(106)},
    {Lecture_Debut, {}, Mn300(70)},
    {Lecture_Fin, {}, Mn300(71)},
    {Lecture_RetourRapide, {}, Mn300(72)},
    {Lecture_AvanceRapide, {}, Mn300(73)},
    {Lecture_PasAPas_Ar, {}, Mn300(74)},
    {Lecture_PasAPas_Av, {}, Mn300(75)},

    {Affichage_Vue_Multipiste, Mn300(43), Mn300(43)},
    {Affichage_Scrolling_Vertical, Mn300(44), Mn300(44)},
    {Affichage_Scrolling_Horizontal, Mn300(45), Mn300(45)},
    {Affichage_Esp_Regulier, Mn300(46)},
    {Affichage_MontrerLetRing, Mn(109)},
    {Affichage_MontrerDynamique, Mn(110)},
    {Affichage_PermuterVue, Mn300(47), Mn300(47)},
    {Affichage_ToolBar_Fichier, Mn300(49)},
    {Affichage_ToolBar_Mesure, Mn300(50)},
    {Affichage_ToolBar_Marker, Mn300(51)},
    {Affichage_ToolBar_Affichage, Mn300(52)},
    {Affichage_ToolBar_Duration, Mn300(53)},
    {Affichage_ToolBar_NoteDuration, Mn300(54)},
    {Affichage_ToolBar_Lecture, Mn300(55)},
    {Affichage_ToolBar_Tempo, Mn300(56)},
    {Affichage_ToolBar_Effets, Mn300(57)},
    {Affichage_ToolBar_Dynamic, Mn300(58)},
    {Affichage_ToolBar_All, Mn300(59)},
    {Affichage_ToolBar_Aucune, Mn300(60)},
    {Affichage_ToolBar_PosParDefaut, Mn300(61)},

    {Options_Preferences, Mn(8) + "...", Mn(8)},
    {Options_MIDISetup, Mn300(62) + "..."},
    {Options_LangueAide_US, TexteFixe("English")},
    {Options_LangueAide_FR, TexteFixe("Français")},
    {Options_LangueAide_DE, TexteFixe("Deutsch")},
    {Mn_Aide_Index, Mn(114)},
    {Mn_Aide_APropos, Mn(117) + "..."},
    {FWOnlineMenu, {TSectionFenetre::Portail, 1}},
};

void TraduireActions(TMainForm& fenetre, const cTextesFenetre& textes)
{
    // A reference such as Mn(3) + "..." is resolved here, at each call, so the table itself never
    // depends on the language.
    for (const auto& [action, legende, bulle] : TextesActions) {
        fenetre.Action(action)->setText(textes[legende]);
        fenetre.Action(action)->setToolTip(textes[bulle]);
    }
    // These tooltips also name a key, which the table doesn't hold. They must be set after the
    // loop, which has just given the same three actions an empty tooltip.
    fenetre.Action(Duree_Accord_Pointe)->setToolTip(textes.BulleDuree(Mn(49), false, "*"));
    fenetre.Action(Duree_Note_Pointe)->setToolTip(textes.BulleDuree(Mn(49), true, "*"));
    fenetre.Action(Duree_Note_XTuplet)->setToolTip(textes.BulleDuree(Mn300(22), true, "/"));
    // Only the tooltip is set: these actions have no caption in the table, and their pop-up copies
    // take theirs from the Beat_ actions.
    for (const TAction action : Suite(Duree_Accord_Triolet_3, Duree_Accord_Triolet_13))
        fenetre.Action(action)->setToolTip(textes.BulleDuree(Mn300(22), false, "/"));
}

} // namespace

cTextesFenetre::cTextesFenetre(const cTextes& textes)
{
    cLectureTextes lecture(textes);
    // The sections are stored in the order of Sections, which must match TSectionFenetre. A new
    // enumerator needs its name at the same place in the array, or texts would be taken from the
    // wrong section.
    for (const std::string_view nom : Sections)
        sections.push_back(lecture.Section(nom));
    // Asked once the loop is over, so that the answer comes after the last section has been read.
    completes = lecture.Complete();
}

QString cTextesFenetre::operator[](const TTexte& texte) const
{
    // With position 3 and the suffix "...", the result is text 3 of the section followed by "...".
    // At position 0 no section is consulted and only the suffix remains, so an empty reference
    // gives an empty string.
    return (texte.Position > 0 ? Section(texte.Section)[texte.Position] : QString()) + texte.Suite;
}

QString cTextesFenetre::BulleDuree(const TTexte& texte, bool surLaNote, const char* touche) const
{
    // For the key "/", a tooltip about the note reads: text, the words of Mn300(24) in square
    // brackets, then (Ctrl+/). About the beat it takes Mn300(23) and ends in (/). The chain starts
    // with a QString, so each + joins strings and never adds to a bare char pointer.
    return (*this)[texte] + " [" + (*this)[Mn300(surLaNote ? 24 : 23)] + (surLaNote ? "] (Ctrl+" : "] (") + touche +
           ")";
}

TTexte Legende(TAction action)
{
    const auto* textes = std::ranges::find(TextesActions, action, &TTextesAction::Action);
    // An action without a row is no error: the caller gets an empty reference, which resolves to
    // an empty string.
    return textes == std::end(TextesActions) ? TTexte{} : textes->Legende;
}

void TraduireFenetrePrincipale(TMainForm& fenetre)
{
    // Built anew from fenetre.Textes at each call, so calling again after a change of language is
    // enough to refresh the window. It ends with the call, so no part may keep a reference to it.
    const cTextesFenetre textes(fenetre.Textes);
    // Comes before the menus, whose Traduire ends by giving accelerators. Setting the captions
    // afterwards would overwrite the accelerators in them.
    TraduireActions(fenetre, textes);
    fenetre.Menus().Traduire(textes);
    fenetre.BarresOutils().Traduire(textes);
    fenetre.BarreEtat().Traduire(textes);
    // The mixer receives its whole section and not the resolver, so it picks its texts by position
    // itself.
    fenetre.Mixage().Traduire(textes.Section(TSectionFenetre::Mixage));
    // The buttons of the score view and of the overview share one text.
    fenetre.Affichage().BoutonGarderVisible().setToolTip(textes[Mn300(63)]);
    fenetre.Orchestre().BoutonGarderVisible().setToolTip(textes[Mn300(63)]);
    fenetre.AfficherTitre();
}
