// How the main window is put together, and how it closes.

#include "display/screen/uAffichage.h"
#include "display/screen/uOrchestre.h"
#include "midi/engine/uMidi.h"
#include "mixer/uTableMixage.h"
#include "platform/Text.h"
#include "settings/uFichierConfig.h"
#include "settings/uFichiers.h"
#include "settings/uRoutines.h"
#include "shell/Main.h"
#include "shell/commands/uCommandesFichier.h"
#include "shell/commands/uCommandesLangue.h"
#include "shell/online/uFWOnline.h"
#include "shell/window/uBarreEtat.h"
#include "shell/window/uBarresOutils.h"
#include "shell/window/uClavier.h"
#include "shell/window/uMenus.h"
#include "shell/window/uPalettes.h"
#include "shell/window/uPanneaux.h"
#include "shell/window/uSouris.h"
#include "widgets/DlgMyMsg.h"

#include <QAction>
#include <QCloseEvent>
#include <QScreen>

namespace {

constexpr const char* SectionBarres = "ToolBars";
constexpr const char* CleBarres = "Positions";
constexpr QSize TailleInitiale{1000, 720};
constexpr int HauteurMinHorsDocks = 200;

} // namespace

// The member order in the class matters here: `PartitionCourante` is declared before `midi`, so
// the engine receives a score that is already built.
TMainForm::TMainForm(cConfig& configuration, cTextes& textes, std::unique_ptr<platform::MidiSystem> systemeMidi)
    : Configuration(configuration), Textes(textes), PartitionCourante(NouvellePartition(configuration, textes)),
      midi(std::make_unique<cMidi>(PartitionCourante, configuration, textes, std::move(systemeMidi)))
{
    setObjectName("MainForm");
    // Comes first because later steps, such as BrancherLecture and AppliquerReglages, look actions
    // up in the table filled here.
    CreerActions();
    Edit_Invisible = CreerRecepteurClavier(*this);
    CreerVues();
    menus = std::make_unique<cMenus>(*this);
    barresOutils = std::make_unique<cBarresOutils>(*this);
    barreEtat = new cBarreEtat(*this);
    setStatusBar(barreEtat);
    BrancherSouris(*this);
    BrancherLecture();
    palettes = std::make_unique<cPalettes>(*this);

    ConstruireMenuLangues(*this);
    AppliquerLangue(*this);
    AppliquerReglages();

    // Set this late because PartitionChangee uses the engine, the views, the menus, the bars and
    // the palettes without testing for null; all of them must exist by then.
    PartitionCourante.Observer(this);
    PartitionCourante.Remplacer(PartitionCourante);
}

TMainForm::~TMainForm()
{
    // Both observers are detached before anything is torn down, so that no late notice reaches
    // PartitionChangee or LectureChangee while the views are going.
    PartitionCourante.Observer(nullptr);
    midi->Observer(nullptr);
    // A control that lost the focus now would report to a window half gone.
    RendreClavier();
    // The views refer to the score, so they go before it.
    delete panneaux;
}

// Needs `midi`, which the mixer refers to, and must run before the bars and palettes are built.
// Each view is handed to `panneaux` for placing, and the destructor deletes that one object.
void TMainForm::CreerVues()
{
    panneaux = new cPanneaux;
    setCentralWidget(panneaux);
    affichage = new cAffichage(PartitionCourante, Configuration, Textes);
    panneaux->PlacerPartition(affichage);
    orchestre = new cOrchestre(PartitionCourante);
    panneaux->PlacerOrchestre(orchestre);

    mixage = new cTableMixage(PartitionCourante, *midi, Textes);
    // A track's row runs on from the mixer into the overview.
    static_assert(HauteurLigneMix == cOrchestre::CoteCase);
    // The top margin makes up the difference between the two headers, so that the first track
    // starts at the same height on both sides.
    mixage->setContentsMargins(0, cOrchestre::HauteurEntete + cOrchestre::HautGrille - TFW_MixTable::HauteurEntete, 0,
                               0);
    panneaux->PlacerMixage(mixage);
    TFW_MixTable* table = &mixage->Table();
    // Keeps the rows level when the overview scrolls to another first track.
    connect(orchestre, &cOrchestre::PremierePisteChangee, table, &TFW_MixTable::SetPremNumPiste);
    connect(table, &TFW_MixTable::Disposee, panneaux, [this, table] {
        // Each column ends past the groove that follows it. Scrolled, the panel keeps its width.
        std::vector<int> finsColonnes;
        if (!mixage->Defilee())
            for (const int sillon : table->Presentation().Separateurs)
                finsColonnes.push_back(sillon + 2);
        // QRect::right() is the last pixel inside the rectangle, hence the 1: a zone that starts
        // at 0 and is 120 wide has right() at 119 and gives 120.
        panneaux->AjusterLargeurMixage(table->Presentation().Zones[mNomPiste].right() + 1, std::move(finsColonnes));
    });
}

void TMainForm::AppliquerReglages()
{
    Action(TAction::Affichage_Scrolling_Vertical)->setChecked(true);
    Action(TAction::Affichage_MontrerLetRing)->setChecked(Configuration.ShowLetRingNotes);
    Action(TAction::Affichage_MontrerDynamique)->setChecked(Configuration.ShowDynamic);

    const QRect ecran = screen()->availableGeometry();
    // Wide enough for the tool bars, then held to the screen less 40 pixels in height. Bars 1100
    // wide on an available area of 1280 by 720 give 1100 by 680.
    resize(TailleInitiale.expandedTo({barresOutils->LargeurParDefaut(), 0}).boundedTo(ecran.size() - QSize(0, 40)));
    // Follows the resize, since rect() must already have the new size for the window to be
    // centred.
    move(ecran.center() - rect().center());

    const platform::IniFile ini(CheminConfig(Configuration.RepertoireProg));
    barresOutils->RestaurerPositions(ini.readString(SectionBarres, CleBarres));
}

void TMainForm::resizeEvent(QResizeEvent*)
{
    // Recomputed at each resize because the minimum height of the docks can change; 200 pixels are
    // kept for the rest of the window.
    setMinimumHeight(panneaux->Docks().minimumSizeHint().height() + HauteurMinHorsDocks);
}

void TMainForm::closeEvent(QCloseEvent* evenement)
{
    // Takes a value still being typed into the score before the question about saving is asked.
    RendreClavier();
    // A refusal leaves the window as it was: nothing has been stopped, saved or hidden yet.
    if (!DemanderEnregistrement(*this)) {
        evenement->ignore();
        return;
    }
    RappelFWOnline(this, Textes, Configuration);
    ArreterLecture();
    // Reads the positions of the bars, so it runs before they are hidden.
    SauverReglages();
    // Floating bars are windows of their own.
    barresOutils->MontrerToutes(false);
    evenement->accept();
}

void TMainForm::SauverReglages()
{
    std::error_code erreur;
    // With an error code the call does not throw; on failure the stored folder is an empty path.
    Configuration.RepertoireCourant = std::filesystem::current_path(erreur);
    const std::filesystem::path chemin = CheminConfig(Configuration.RepertoireProg);
    // The file is opened when the lambda is called, after SauverConfig has run, so that the bars
    // are not added to contents read before that.
    const auto sauverBarres = [&] {
        platform::IniFile ini(chemin);
        ini.writeString(SectionBarres, CleBarres, barresOutils->Positions());
        return ini.save();
    };
    const QSize taille = panneaux->TailleMixage();
    // If the first write fails, the second is not tried, and one message serves for both.
    if (!SauverConfig(Configuration, {taille.width(), taille.height()}) || !sauverBarres())
        MsgErreur(this, Textes,
                  RemplacerParam1(Textes.Traduire("Config-EcritureImpossible"), platform::toQString(chemin)));
}
