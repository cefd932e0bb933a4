/*
 * Builds the page of program options from a draft copy of the whole configuration. Options() names
 * the settings that are both reset by Default and stored; the sound file is handled apart from
 * them. Controls without a ready-made helper, such as the volume gauge and the period list,
 * register their own filling step and write their changes to the draft. Enregistrer() copies back
 * only this page's settings, not the whole draft.
 */
#include "shell/preferences/uPageGeneral.h"

#include "platform/Text.h"
#include "widgets/DlgFichiers.h"
#include "widgets/FW_Jauge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

/// The settings of this page that Default resets: all but the sound file.
auto Options(auto& c)
{
    // Gives a tuple of references, so assigning one result to another copies the settings field by
    // field; the source may be const. A new option has to be listed here, or it will be neither
    // stored nor reset.
    return std::tie(c.TypeScrolling, c.StartingMusic, c.MetronomeVolume, c.DifferentMetronomeFirstSound, c.PlayEffects,
                    c.PlayRepeats, c.ExportEffects, c.ExportRepeats, c.UseRMTF, c.AlwaysAddBass,
                    c.NoteFollowingRectangle, c.NoteFollowingTriangle, c.NoteFollowingColor, c.FWOnlineAuto,
                    c.FWOnlinePeriod);
}

void ParcourirSons(QLineEdit* saisie, const QString& titre, const QString& description)
{
    // Opens on the file now in the field. Both spellings of the extension are listed for file
    // systems that tell upper from lower case.
    QFileDialog dialogue(saisie, titre, saisie->text(), description + " (*.WAV *.wav)");
    dialogue.setIconProvider(IconesParNom());
    dialogue.setObjectName("OpenDialog_WAV");
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setDefaultSuffix("WAV");
    // Setting the text triggers textChanged, which is how the chosen path reaches the draft.
    if (dialogue.exec() == QDialog::Accepted)
        saisie->setText(dialogue.selectedFiles().value(0));
}

/// Controls side by side, as one.
QWidget* CoteACote(const QList<QWidget*>& controles)
{
    auto* ensemble = new QWidget;
    auto* rangee = new QHBoxLayout(ensemble);
    rangee->setContentsMargins({});
    for (QWidget* controle : controles)
        rangee->addWidget(controle);
    // Takes up the spare width, so the controls stay together on the left.
    rangee->addStretch();
    return ensemble;
}

} // namespace

cPageGeneral::cPageGeneral(cConfig& configuration, const cTextes& textes, const cSection& section,
                           const cSection& suivi, const cSection& portail, const std::function<void()>& ouvrirPortail)
    : cPagePreferences("General", configuration, textes, section), brouillon(configuration)
{
    cConfig& b = brouillon;
    // The order decides the place: groups fill the grid row by row, two to a row. The metronome,
    // at index 6, lands in row 6 / 2 = 3, column 6 % 2 = 0.
    const QList<QWidget*> groupes{
        CreerMusique(),
        CreerPortail(portail, ouvrirPortail),
        Colonne("GroupScrolling", Section[7],
                {Radio("ScrollingScreen", Section[8], b.TypeScrolling, TDefilement::ParEcran),
                 Radio("ScrollingLine", Section[9], b.TypeScrolling, TDefilement::ParPortee)}),
        Colonne("GroupNoteFollowing", suivi[1],
                {Case("NoteFollowingRectangle", suivi[2], b.NoteFollowingRectangle),
                 Case("NoteFollowingTriangle", suivi[3], b.NoteFollowingTriangle),
                 Case("NoteFollowingColor", suivi[4], b.NoteFollowingColor)}),
        Colonne("GroupPlay", Section[16],
                {Case("PlayEffects", Section[18], b.PlayEffects), Case("PlayRepeats", Section[19], b.PlayRepeats)}),
        Colonne(
            "GroupExport", Section[17],
            {Case("ExportEffects", Section[18], b.ExportEffects), Case("ExportRepeats", Section[19], b.ExportRepeats)}),
        CreerMetronome(),
        Colonne("GroupChord", Section[23], {Case("AlwaysAddBass", Section[24], b.AlwaysAddBass)}),
    };

    auto* corps = new QGridLayout;
    corps->setSpacing(10);
    for (int rang = 0; rang < groupes.size(); ++rang) {
        corps->addWidget(groupes[rang], rang / 2, rang % 2);
        corps->setColumnStretch(rang % 2, 1);
    }
    // Rows count from 0, so rowCount() is the index of a new, empty row below the groups. It
    // absorbs the spare height and the groups keep theirs.
    corps->setRowStretch(corps->rowCount(), 1);
    // Default goes through Options() rather than replacing the draft, so the sound file's path
    // survives. Disposer() refreshes the controls after this function has run.
    Disposer(corps, "BT_Aide1", TAide::PreferencesGeneral, "GeneralDefault", [this] {
        const cConfig parDefaut;
        Options(brouillon) = Options(parDefaut);
    })->addStretch();
    Afficher();
}

void cPageGeneral::Enregistrer()
{
    // Copying the whole draft would overwrite what the other pages and the presets have stored in
    // the configuration since the dialog opened.
    Options(Configuration) = Options(brouillon);
    Configuration.StartingFile = brouillon.StartingFile;
}

QWidget* cPageGeneral::Colonne(const char* nom, const QString& titre, const QList<QWidget*>& controles)
{
    auto* colonne = new QVBoxLayout;
    for (QWidget* controle : controles)
        colonne->addWidget(controle);
    // Keeps the controls at the top when the neighbouring group is taller.
    colonne->addStretch();
    return Groupe(colonne, titre, nom);
}

QWidget* cPageGeneral::CreerMusique()
{
    // The text is set before the signal is connected, so it does not count as a change. Afficher()
    // does not refill this field, which is consistent with Default leaving the path alone.
    auto* Music_File = new QLineEdit(platform::toQString(brouillon.StartingFile));
    Music_File->setObjectName("Music_File");
    connect(Music_File, &QLineEdit::textChanged, this, [this](const QString& chemin) {
        brouillon.StartingFile = platform::toPath(chemin);
        Modifier();
    });
    auto* parcourir = new QToolButton;
    parcourir->setObjectName("Music_Browse");
    parcourir->setText("...");
    connect(parcourir, &QToolButton::clicked, this,
            [this, Music_File] { ParcourirSons(Music_File, Section[5], Section[6]); });

    TSonDemarrage& son = brouillon.StartingMusic;
    QRadioButton* Music_WAV = Radio("Music_WAV", ".WAV", son, TSonDemarrage::Fichier);
    // The field and its button start disabled because toggled is emitted only on a change: if
    // another sound is stored, no signal would come to disable them. If .WAV is stored, Afficher()
    // checks the button and that enables them.
    for (QWidget* controle : std::initializer_list<QWidget*>{Music_File, parcourir}) {
        controle->setEnabled(false);
        connect(Music_WAV, &QRadioButton::toggled, controle, &QWidget::setEnabled);
    }

    auto* grille = new QGridLayout;
    grille->addWidget(Radio("Music_FW", NomProduit, son, TSonDemarrage::Integre), 0, 0);
    grille->addWidget(Music_WAV, 1, 0);
    grille->addWidget(Music_File, 1, 1);
    grille->addWidget(parcourir, 1, 2);
    grille->addWidget(Radio("Music_Rien", Section[4], son, TSonDemarrage::Aucun), 2, 0);
    return Groupe(grille, Section[3], "StartingMusic");
}

QWidget* cPageGeneral::CreerMetronome()
{
    auto* jauge = new TFW_Jauge;
    jauge->setObjectName("MetronomeVolume");
    // The gauge follows the same pattern as the other controls: filled from the draft by
    // Afficher(), and writing each change back.
    AuRemplissage([this, jauge] { jauge->DefinirValeur(brouillon.MetronomeVolume); });
    connect(jauge, &TFW_Jauge::OnChange, this, [this, jauge] {
        brouillon.MetronomeVolume = jauge->Valeur();
        Modifier();
    });
    return Colonne("GroupMetronome", Section[10],
                   {CoteACote({Etiquette("Lab_Volume", Section[11]), jauge}),
                    Case("DifferentMetronomeFirstSound", Section[14], brouillon.DifferentMetronomeFirstSound)});
}

QWidget* cPageGeneral::CreerPortail(const cSection& portail, const std::function<void()>& ouvrirPortail)
{
    auto* periode = new QComboBox;
    periode->setObjectName("FWOnlinePeriod");
    // The entries must stay in the order of TPeriodeRappel, since the index is cast to and from
    // it. They are added before the signal is connected: the first item added to an empty list
    // becomes current, and that would write period 0 into the draft.
    periode->addItems({portail[3], portail[4], portail[5], portail[6], portail[7]});
    AuRemplissage([this, periode] { periode->setCurrentIndex(static_cast<int>(brouillon.FWOnlinePeriod)); });
    connect(periode, &QComboBox::currentIndexChanged, this, [this](int rang) {
        brouillon.FWOnlinePeriod = static_cast<TPeriodeRappel>(rang);
        Modifier();
    });
    return Colonne("GroupFWOnline", portail[1],
                   {CoteACote({Etiquette("Label_FWOnlineReminder", portail[2]), periode}),
                    Case("FWOnlineAuto", portail[8], brouillon.FWOnlineAuto),
                    CoteACote({Bouton("FWOnlineGo", portail[1], ouvrirPortail)})});
}
