/*
 * Pairs each text key with a field of the settings, so that one pass over the lists either fills
 * the fields or writes them out. `ToutesLesCles` asks `section` for the `cle` of each section and
 * hands it to the list for that part: general settings, screen or print. The screen and print
 * lists call `ClesFonte` for their fonts, and run again for each numbered preset. Settings are
 * taken as `auto&`, so the same lists accept a const object when writing. A key renamed here no
 * longer matches the files already written.
 */
#pragma once

// The keys of the settings file with their ranges, listed once for the load and the save.
//
// Each list calls `cle` with a key and its setting. The load passes a reader and the defaults; the save passes a
// writer.

#include "settings/uConfig.h"

#include <limits>

/// The values a number may take; any other gives the default.
struct TBornes {
    // One type for both ends lets an enumeration be bounded by two of its own values; mixing a
    // scoped enumerator with a plain number does not compile.
    template <class T>
    constexpr TBornes(T min, T max) : Min(static_cast<int>(min)), Max(static_cast<int>(max))
    {
    }

    int Min;
    // Part of the range: the lists give the last accepted value itself, such as `CouleurBlanche`
    // for colours.
    int Max;
};

constexpr TBornes ToutEntier{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr TBornes TroisChiffres{0, 999};
constexpr TBornes BornesCouleur{0, CouleurBlanche};
constexpr TBornes BornesEspacement{0, 10};
constexpr TBornes BornesProportion{-40, 40};
/// The rhythm proportion is stored in tenths.
constexpr TBornes BornesRythme{10, 20};
// The scale handed over with `BornesRythme`: the bounds apply to the stored tenths, so 10 to 20
// stand for 1.0 to 2.0.
constexpr int Dixiemes = 10;

void ClesConfig(const auto& cle, auto& config)
{
    for (int port = 1; port <= NbPorts; ++port) {
        // Keys and settings both count ports from 1, so port 1 is `MidiOut1` and `LimitBend1`;
        // there is no key numbered 0.
        cle("MidiOut" + std::to_string(port), config.MidiOut[port]);
        cle("LimitBend" + std::to_string(port), config.LimitBend[port]);
    }
    // The accented letter is the single byte E9, as in Latin-1, not the two bytes of UTF-8;
    // written in another encoding, the key would no longer match. The escape ends at the `p`,
    // which is not a hex digit.
    cle("R\xE9pertoire", config.RepertoireCourant);
    cle("BrushDuration", config.BrushDuration, ToutEntier);
    cle("EcouterGraceNote", config.EcouterGraceNote);
    cle("EcouterBrush", config.EcouterBrush);
    cle("EcouterDiagramme", config.EcouterDiagramme);
    cle("ShowLetRingNotes", config.ShowLetRingNotes);
    cle("ShowDynamic", config.ShowDynamic);
    cle("CleSol", config.CleSol);
    cle("CleFA", config.CleFA);
    cle("GraceNoteDuration", config.GraceNoteDuration, ToutEntier);
    cle("NbColASCII", config.NbColASCII, TBornes{40, 999});
    // The range spans the numeric values of the two enumerators, so reordering that enumeration
    // changes which stored numbers are accepted and what they mean.
    cle("TypeImport", config.TypeImport, TBornes{TRythmeImport::Variable, TRythmeImport::DoublesCroches});
    cle("NbTirets", config.NbTirets, TBornes{0, 7});
    cle("SignImpNum", config.SignImpNum, TBornes{0, 31});
    cle("SignImpDen", config.SignImpDen, TBornes{0, 5});
    cle("JouerPendantSaisie", config.JouerPendantSaisie);
    cle("Metronome", config.Metronome);
    cle("CountDown", config.CountDown);
    cle("AddDiag", config.AddDiag);
    cle("HelpFile", config.FichierAide, TBornes{TLangueAide::SelonPatch, TLangueAide::Allemand});
    cle("VerifyRepeats", config.VerifyRepeats);
    cle("CheckDuration", config.CheckDuration);
    cle("StartingMusic", config.StartingMusic, TBornes{TSonDemarrage::Integre, TSonDemarrage::Aucun});
    cle("StartingFile", config.StartingFile);
    cle("TypeScrolling", config.TypeScrolling, TBornes{TDefilement::ParEcran, TDefilement::ParPortee});
    cle("MetronomeVolume", config.MetronomeVolume, TBornes{0, MaxValeurMixage});
    cle("DifferentMetronomeFirstSound", config.DifferentMetronomeFirstSound);
    cle("PlayEffects", config.PlayEffects);
    cle("PlayRepeats", config.PlayRepeats);
    cle("ExportEffects", config.ExportEffects);
    cle("ExportRepeats", config.ExportRepeats);
    cle("UseRMTF", config.UseRMTF);
    cle("PremMidiSetup", config.PremMidiSetup);
    cle("AlwaysAddBass", config.AlwaysAddBass);
    cle("NoteFollowingRectangle", config.NoteFollowingRectangle);
    cle("NoteFollowingTriangle", config.NoteFollowingTriangle);
    cle("NoteFollowingColor", config.NoteFollowingColor);
    cle("FWOnlinePeriod", config.FWOnlinePeriod, TBornes{TPeriodeRappel::Jamais, TPeriodeRappel::Semestre});
    cle("FWOnlineAuto", config.FWOnlineAuto);
    cle("DateLastFWOnline", config.DateLastFWOnline);
    cle("DiagSimpleMoyenTout", config.DiagSimpleMoyenTout, TBornes{0, 2});
    // These pass `MaxInformation` where numbers pass a `TBornes`, so `cle` must accept both forms,
    // as well as a call with no third argument.
    cle("Def_Info_Artiste", config.Informations.Artiste, MaxInformation);
    cle("Def_Info_Album", config.Informations.Album, MaxInformation);
    cle("Def_Info_Auteur", config.Informations.Auteur, MaxInformation);
    cle("Def_Info_Copyright", config.Informations.Droits, MaxInformation);
    cle("Def_Info_Tab", config.Informations.Tab, MaxInformation);
    cle("Def_Info_Instructions", config.Informations.Instructions, MaxInformation);
    cle("Def_Info_TripletFeel", config.Informations.TripletFeel);
}

// The role is the common prefix: `FontNotes` gives `FontNotes_Name`, `FontNotes_Size` and so on.
// Within one section each role must be different, or two fonts would share their keys.
void ClesFonte(const auto& cle, const std::string& role, auto& fonte)
{
    cle(role + "_Name", fonte.Name);
    cle(role + "_Size", fonte.Size, TBornes{1, 512});
    cle(role + "_Bold", fonte.Bold);
    cle(role + "_Italic", fonte.Italic);
    cle(role + "_Col", fonte.Color, BornesCouleur);
}

// Used for the current screen settings and for every screen preset, so a key added here appears in
// each of those sections.
void ClesEcran(const auto& cle, auto& ecran)
{
    cle("MargeGaucheLignes", ecran.MargeGaucheLignes, TroisChiffres);
    cle("MargeDroiteLignes", ecran.MargeDroiteLignes, TroisChiffres);
    cle("EspLignes", ecran.EspLignes, TBornes{0, 99});
    cle("EspPortees", ecran.EspPortees, TroisChiffres);
    cle("EspDiagAc", ecran.EspDiagAc, TroisChiffres);
    cle("EspNomAc", ecran.EspNomAc, TroisChiffres);
    cle("EspTexte", ecran.EspTexte, TroisChiffres);
    cle("EpCroches", ecran.EpCroches, TBornes{0, 9});
    ClesFonte(cle, "FontNotes", ecran.FontNotes);
    ClesFonte(cle, "FontAcc", ecran.FontAcc);
    ClesFonte(cle, "FontTxt", ecran.FontTxt);
    ClesFonte(cle, "FontSign", ecran.FontSign);
    ClesFonte(cle, "FontNum", ecran.FontNum);
    ClesFonte(cle, "FontRenv", ecran.FontRenv);
    cle("AffDiag", ecran.AffDiag);
    cle("AffChordsName", ecran.AffChordsName);
    cle("AffTxt", ecran.AffTxt);
    cle("AffEff", ecran.AffEff);
    cle("AffRyt", ecran.AffRyt);
    cle("AffNum", ecran.AffNum);
    cle("AffListChord", ecran.AffListChord);
    cle("ColDiag", ecran.ColDiag, BornesCouleur);
    cle("ColLines", ecran.ColLines, BornesCouleur);
    cle("ColRythm", ecran.ColRythm, BornesCouleur);
    cle("ColEff", ecran.ColEff, BornesCouleur);
    cle("ColBackG", ecran.ColBackG, BornesCouleur);
    cle("ColBadBar", ecran.ColBadBar, BornesCouleur);
    cle("ColSelect", ecran.ColSelect, BornesCouleur);
    // With the scale of ten, a proportion of 1.5 is kept as 15, which lies within the bounds.
    cle("CoefPImp", ecran.CoefPImp, BornesRythme, Dixiemes);
    cle("CoefEspAff", ecran.CoefEspAff, BornesEspacement);
    cle("TypeDiag", ecran.TypeDiag, TBornes{TTailleDiagramme::Grand, TTailleDiagramme::Petit});
}

// `MargeGaucheLignes`, `MargeDroiteLignes` and `CoefPImp` have the same names in the screen list;
// only the separate sections keep them apart.
void ClesImpression(const auto& cle, auto& page)
{
    cle("MargeHautePart", page.MargeHautePart, TroisChiffres);
    cle("MargeBassePart", page.MargeBassePart, TroisChiffres);
    cle("MargeGaucheLignes", page.MargeGaucheLignes, TroisChiffres);
    cle("MargeDroiteLignes", page.MargeDroiteLignes, TroisChiffres);
    cle("FullPage", page.FullPage);
    cle("Largeur_Prt", page.Largeur_Prt, TroisChiffres);
    cle("Hauteur_Prt", page.Hauteur_Prt, TroisChiffres);
    cle("Center_Prt", page.Center_Prt);
    cle("TracerCadre_Prt", page.TracerCadre_Prt);
    cle("GlobalProportions_Prt", page.GlobalProportions_Prt, BornesProportion);
    cle("ChordSize_Prt", page.ChordSize_Prt, BornesProportion);
    cle("EspPortees_Prt", page.EspPortees_Prt, BornesProportion);
    cle("EspDiagAc_Prt", page.EspDiagAc_Prt, BornesProportion);
    cle("EspNomAc_Prt", page.EspNomAc_Prt, BornesProportion);
    cle("EspTexte_Prt", page.EspTexte_Prt, BornesProportion);
    cle("Esp_Titre_Auteur_Prt", page.Esp_Titre_Auteur_Prt, BornesProportion);
    cle("Esp_Auteur_Tab_Prt", page.Esp_Auteur_Tab_Prt, BornesProportion);
    cle("CoefEspAff_Prt", page.CoefEspAff_Prt, BornesEspacement);
    cle("CoefPImp", page.CoefPImp, BornesRythme, Dixiemes);
    cle("AffTitre_Prt", page.AffTitre_Prt);
    cle("AffAuteur_Prt", page.AffAuteur_Prt);
    cle("AffComment_Prt", page.AffComment_Prt);
    cle("AffTriplet_Prt", page.AffTriplet_Prt);
    cle("AffNumP_Prt", page.AffNumP_Prt);
    cle("AffNum_Prt", page.AffNum_Prt);
    cle("AffDiag_Prt", page.AffDiag_Prt);
    cle("AffChordsName_Prt", page.AffChordsName_Prt);
    cle("AffListChord_Prt", page.AffListChord_Prt);
    cle("AffTxt_Prt", page.AffTxt_Prt);
    cle("AffEff_Prt", page.AffEff_Prt);
    cle("AffRyt_Prt", page.AffRyt_Prt);
    // The role already ends in `_Prt`, so the font keys carry it in the middle, as in
    // `FontTitle_Prt_Name`.
    ClesFonte(cle, "FontTitle_Prt", page.FontTitle_Prt);
    ClesFonte(cle, "FontAuteur_Prt", page.FontAuteur_Prt);
    ClesFonte(cle, "FontComment_Prt", page.FontComment_Prt);
    ClesFonte(cle, "FontNumPage_Prt", page.FontNumPage_Prt);
    ClesFonte(cle, "FontNotes_Prt", page.FontNotes_Prt);
    ClesFonte(cle, "FontAcc_Prt", page.FontAcc_Prt);
    ClesFonte(cle, "FontTxt_Prt", page.FontTxt_Prt);
    ClesFonte(cle, "FontSign_Prt", page.FontSign_Prt);
    ClesFonte(cle, "FontAccDiag_Prt", page.FontAccDiag_Prt);
    ClesFonte(cle, "FontRenv_Prt", page.FontRenv_Prt);
}

/// Every key that stands for one setting; `section` gives the `cle` of a section.
void ToutesLesCles(const auto& section, auto& config)
{
    // The `cle` may be a temporary that lives only until the call returns, so a list must not keep
    // a reference to it.
    ClesConfig(section("Config"), config);
    ClesEcran(section("ParamEcran"), config.ParamEcran);
    for (int preset = 1; preset <= NbPresets; ++preset)
        ClesEcran(section("ParamEcran_US" + std::to_string(preset)), config.ParamEcran_US[preset]);
    // `BlackBlocks` sits in the `ParamImp` section but belongs to `config` itself, so it is
    // handled outside `ClesImpression`; inside, every print preset would need it too. `section` is
    // thus asked for `ParamImp` twice in a row.
    section("ParamImp")("BlackBlocks", config.BlackBlocks);
    ClesImpression(section("ParamImp"), config.ParamImp);
    for (int preset = 1; preset <= NbPresets; ++preset)
        ClesImpression(section("ParamImp_US" + std::to_string(preset)), config.ParamImp_US[preset]);
}
