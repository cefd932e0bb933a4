#pragma once

class cTextes;
class QToolButton;
class QWidget;

/// The help contexts: each is a topic of the help files.
enum class TAide {
    Index = 0,
    Informations = 7,
    Pistes = 8,
    Markers = 12,
    Diagrammes = 13,
    Texte = 16,
    Renvois = 17,
    ChangementMixage = 18,
    SpeedTrainer = 20,
    Transposition = 21,
    PlacementDoigts = 22,
    AssistantDynamique = 23,
    AssistantLetRing = 24,
    CopierColler = 27,
    Solfege = 29,
    Batterie = 30,
    Bend = 31,
    ImportMIDI = 33,
    ImportASCII = 35,
    ExportASCII = 36,
    ConfigurationMIDI = 39,
    Impression = 41,
    Apercu = 42,
    PreferencesGeneral = 44,
    PreferencesAffichage = 45,
    PreferencesImpression = 46,
    Navigateur = 50,
    Langue = 51,
};

void AfficherAide(QWidget* fenetre, const cTextes& textes, TAide sujet);

/// The property of a help button, or of a dialog, that holds its topic.
constexpr const char* ProprieteAide = "SujetAide";

/// The small question-mark button `BT_Aide`.
QToolButton* CreerBoutonAide(QWidget* parent, const cTextes& textes, TAide sujet);
