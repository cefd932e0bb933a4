/*
 * Links the message keys used by the program to their places in a language patch, as two constant
 * tables of `TMessage` rows. The main table groups its rows by section, with rising positions
 * inside each group. Because a missing section ends the reading of that table, the order of the
 * groups matters: without "DLG_PASTE_000", the rows from there to the end, "FILES_000" included,
 * would not be reached. Messages in a section that a patch may lack therefore belong in the second
 * table.
 */
#pragma once

// Where each message key of `cTextes::Traduire` stands in a language patch.

#include <string_view>

// One row ties a key to a section and a position in it. The prefix of a key does not tell its
// section: "Fichier-Fretwright220" stands in "GENE300_000", not in "FILES_000".
struct TMessage {
    std::string_view Section;
    // Counts from 1 and may leave gaps: "GENE300_000" goes from 2 to 4, and "DLG_PROP_000" is used
    // at 25 alone. Inserting a row must not renumber its neighbours, since the numbers follow the
    // patch and not this table.
    int Position;
    // Must match the text given to `Traduire`, accents included, as in "Gene-RéservéPar".
    const char* Cle;
    // Rows that leave it out have no parameter; the tables go up to 2, as for
    // "AssCD-DureeInvalide".
    int NbParams = 0; ///< how many "%s" become "#1" and "#2"
};

/// Read in this order; the first missing section ends the reading.
inline constexpr TMessage Messages[] = {
    {"DLG_000", 8, "Dlg-Information"},
    {"DLG_000", 9, "Dlg-Confirmation"},
    {"DLG_000", 10, "Dlg-Avertissement"},
    {"DLG_000", 11, "Dlg-Attention"},
    {"DLG_000", 12, "Dlg-Erreur"},
    {"DLG_000", 13, "Dlg-SaisieIncorrecte"},
    {"GENE_000", 7, "Gene-Piste"},
    {"GENE_000", 8, "Gene-Percussions"},
    {"GENE_000", 9, "Gene-MesureComplete"},
    {"GENE_000", 10, "Gene-MesureIncomplete"},
    {"GENE_000", 11, "Gene-MesureDepassee"},
    {"GENE300_000", 1, "Gene-MaxPistes"},
    {"GENE300_000", 2, "Gene-ConfSupPiste"},
    {"GENE300_000", 4, "Gene-AucunPort"},
    {"GENE300_000", 5, "Gene-FermerAutreLogMIDI1"},
    {"GENE300_000", 6, "Gene-FermerAutreLogMIDI2"},
    {"GENE300_000", 7, "Gene-AucunPatch"},
    {"GENE300_000", 8, "Gene-FichierPatchNonTrouve"},
    {"GENE300_000", 9, "Gene-JouerDepuis"},
    {"GENE300_000", 10, "Gene-AllerA"},
    {"GENE300_000", 11, "Gene-DrumKit"},
    {"GENE300_000", 12, "Gene-PisteBattUniquement"},
    {"GENE300_000", 13, "Gene-LieAvec"},
    {"GENE300_000", 14, "Gene-RéservéPar"},
    {"GENE300_000", 15, "Gene-Libre"},
    {"GENE300_000", 16, "Gene-LimitExport220a"},
    {"GENE300_000", 17, "Gene-LimitExport220b"},
    {"GENE300_000", 18, "Fichier-Fretwright220"},
    {"DLG_PROP_000", 25, "Prop-PeutPasChangerDeNbDeCordes", 2},
    {"DLG_IMPM_000", 10, "MidiImp-RecherchePiste"},
    {"DLG_IMPM_000", 11, "MidiImp-NonPrecise"},
    {"DLG_IMPM_000", 12, "MidiImp-LecturePiste"},
    {"DLG_IMPM_000", 13, "MidiImp-CreationPartition"},
    {"DLG_IMPM_000", 14, "MidiImp-OptimisationPlacementDoigts"},
    {"DLG_IMPM_000", 15, "MidiImp-FormatMIDINonReconnu"},
    {"DLG_EXPM_000", 1, "MidiExp-ExportationMIDI"},
    {"DLG_EXPM_000", 2, "MidiExp-EcritureFichierImpossibleEnregAb"},
    {"DLG_IMPA_000", 2, "ASCIIImp-AccesFicImpossibleImportationAb"},
    {"DLG_EXPA_000", 7, "ASCIIExp-EcritureFichierImpossibleExportAb"},
    {"DLG_ASS_LR_000", 9, "AssLR-AucuneCordeSelectionnee"},
    {"DLG_ASS_CD_000", 1, "AssCD-VerificationTerminee"},
    {"DLG_ASS_CD_000", 2, "AssCD-DureeInvalide", 2},
    {"DLG_PASTE_000", 8, "Paste-ImpossibleCollerDepuisPercussions"},
    {"DLG_PASTE_000", 9, "Paste-ImpossibleCollerVersPercussions"},
    {"DLG_PASTE_000", 10, "Paste-CollageImpNbCordesDiff"},
    {"DLG_CHORD_000", 19, "Accord-Perso"},
    {"DLG_CHORD_000", 20, "Accord-DonnerUnNom"},
    {"DLG_CHORD_000", 21, "Accord-SelectionnerSuppr"},
    {"DLG_CHORD_000", 22, "Accord-ConfirmerSuppr", 1},
    {"DLG_CHORD_000", 23, "Accord-SelectionnerRempl"},
    {"DLG_CHORD_000", 24, "Accord-SelectionnerDepl"},
    {"FILES_000", 1, "Fichier-EnregistrerModif", 1},
    {"FILES_000", 2, "Fichier-Introuvable", 1},
    {"FILES_000", 3, "Fichier-ExisteDeja", 1},
    {"FILES_000", 4, "Fichier-Remplacer"},
    {"FILES_000", 5, "Fichier-SansNom"},
    {"FILES_000", 6, "Fichier-AccesImpossible"},
    {"FILES_000", 7, "Fichier-Incorrect"},
    {"FILES_000", 8, "Fichier-VersionAncienne"},
    {"FILES_000", 9, "Fichier-ErreurMIDI"},
    {"FILES_000", 10, "Fichier-MIDINonReconnu"},
    {"FILES_000", 11, "Fichier-Fretwright"},
    {"FILES_000", 12, "Fichier-MIDI"},
    {"FILES_000", 13, "Fichier-ASCII"},
    {"FILES_000", 14, "Fichier-TousLesFichiers"},
    {"FILES_000", 15, "Fichier-ImportMIDI"},
    {"FILES_000", 16, "Fichier-ExportMIDI"},
    {"FILES_000", 17, "Fichier-ImportASCII"},
    {"FILES_000", 18, "Fichier-ExportASCII"},
    {"DLG_DIFE_000", 2, "Repet-A"},
    {"DLG300_FWONLINE_000", 1, "FWOnline"},
    {"DLG300_FWONLINE_000", 9, "Mess1FWOnline"},
    {"DLG300_FWONLINE_000", 10, "Mess2FWOnline"},
    {"DLG300_FWONLINE_000", 11, "Mess3FWOnline"},
    {"DLG300_FWONLINE_000", 12, "Mess4FWOnline", 1},
    {"DLG300_FWONLINE_000", 13, "Mess5FWOnline"},
};

/// The last section of a patch. A patch may lack it: its messages are then shown in English.
constexpr std::string_view SectionRecente = "FRETWRIGHT_000";

// All rows share `SectionRecente`, so the whole group is present or absent with that one section.
// Prefixes such as "Gene-" and "Fichier-" also occur in the main table, so a new key must differ
// from the keys of both.
inline constexpr TMessage MessagesRecents[] = {
    {SectionRecente, 1, "Gene-MaxMesures", 1},
    {SectionRecente, 2, "Config-EcritureImpossible", 1},
    {SectionRecente, 3, "Import-LimiteAtteinte"},
    {SectionRecente, 4, "AssCR-TropLong"},
    {SectionRecente, 5, "Imp-Echec"},
    {SectionRecente, 6, "Fichier-PDF"},
    {SectionRecente, 7, "Imp-VersFichier"},
    {SectionRecente, 8, "Imp-Configuration"},
    {SectionRecente, 9, "Imp-AucunePage", 1},
    {SectionRecente, 10, "Pref-Memoriser", 1},
    {SectionRecente, 11, "Pref-Couleur"},
};
