/*
 * Lets the user walk through folders and open or play the scores found there. A change of folder
 * in the tree starts a search that a timer advances in short slices, so that the window keeps
 * responding; its results reach the list when it ends or is stopped. Selecting a row loads the
 * file as the main window's own score, fills in the information panel and plays it if listening is
 * on. The playback engine calls back to move on to the next row, so the hooks set at construction
 * are removed when the dialog closes. Layout and folder are kept in the settings file.
 */
#include "shell/browser/DlgBrowser.h"

#include "midi/engine/uMidi.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uFichierConfig.h"
#include "shell/Main.h"
#include "shell/commands/uCommandesFichier.h"
#include "widgets/DlgFichiers.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

namespace {

/// Positions in the browser's section of the patch.
enum TTexteBrowser {
    TexteTitre = 1,
    BulleFermer,
    BulleScanner,
    BulleEcouter,
    // Opens a run of seven, 5 to 11, one for each entry of `Sauts`. The five labels of the
    // information panel then take 12 to 16, and the column titles start at 17.
    PremierSaut,
    PremiereInfo = 12,
    PremiereColonne = 17,
    TexteFichiers = 21,
    TexteRepertoire,
    TexteArreter,
    TexteScanner,
    TexteChargement,
};

constexpr std::string_view SectionReglages = "Browser";
constexpr int LargeursColonnes[] = {200, 50, 90, 300};
// Widget names of the five values, in the order in which ApercuPartition returns them; the two
// lists must change together.
constexpr const char* NomsValeurs[] = {"TitleLib", "AuthorLib", "NoteLib", "NbBarLib", "NbGBDLib"};

/// After how many bars each item of `JumpAfter` ends a score. The first item alone does not go on to the next one.
constexpr std::optional<int> Sauts[] = {std::nullopt, 1, 2, 5, 10, 25, std::nullopt};

std::string CleColonne(int colonne)
{
    // Columns count from 0 in the code and from 1 in the settings: column 0 is stored as "WC1".
    return "WC" + std::to_string(colonne + 1);
}

bool EstUneBasse(int instrument)
{
    // In General MIDI: the eight basses, and the double bass among the strings.
    return (instrument >= 32 && instrument <= 39) || instrument == 43;
}

/// The five values of the information panel.
QStringList ApercuPartition(const cPartition& partition)
{
    int guitares = 0;
    int basses = 0;
    int batteries = 0;
    // The drum flag is tested first, so a drum track counts as drums whatever its channel's
    // instrument. Whatever is neither drums nor bass counts as a guitar: instruments 25, 30 and 33
    // plus a drum track show "2 - 1 - 1".
    for (const cPiste& piste : partition.Pistes)
        ++(piste.Batterie ? batteries : EstUneBasse(partition.CanalDe(piste).Instrument) ? basses : guitares);

    // Cuts a long text to its first 50 characters to fit the panel.
    const auto debut = [](const std::string& texte) { return platform::fromWindows1252(texte).left(50); };
    const cInformations& informations = partition.Informations;
    return {debut(informations.Titre), debut(informations.Auteur), debut(informations.Instructions),
            QString::number(partition.NbMesures()), QString("%1 - %2 - %3").arg(guitares).arg(basses).arg(batteries)};
}

/// Without an icon theme, the plain model shows its folders bare.
class cDossiers : public QFileSystemModel {
public:
    explicit cDossiers(QWidget* parent)
        : QFileSystemModel(parent), icone(parent->style()->standardIcon(QStyle::SP_DirIcon))
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Replaces the icon alone; the other roles still come from the file system model.
        return role == Qt::DecorationRole ? icone : QFileSystemModel::data(index, role);
    }

private:
    QIcon icone;
};

/// The folders around the current one fill in the background and push it out of sight: it is brought back into view
/// each time, until the user takes the tree in hand.
class cSuiviDossier : public QObject {
public:
    // The tree must have its model by now, because the model's signals are connected below. As a
    // child of the tree, this object goes with it at the latest.
    explicit cSuiviDossier(QTreeView* arbre) : QObject(arbre)
    {
        // With no interval set, the timer fires once control is back in the event loop. A burst of
        // insertions restarts it and so ends in a single scroll.
        minuterie.setSingleShot(true);
        connect(&minuterie, &QTimer::timeout, this, [arbre] { arbre->scrollTo(arbre->currentIndex()); });
        connect(arbre->model(), &QAbstractItemModel::rowsInserted, this, [this] { minuterie.start(); });
        connect(arbre->model(), &QAbstractItemModel::layoutChanged, this, [this] { minuterie.start(); });
        // Wheel and mouse events go to the viewport or the scroll bars, keys to the tree itself,
        // so all four are watched.
        for (QObject* partie : std::initializer_list<QObject*>{arbre, arbre->viewport(), arbre->verticalScrollBar(),
                                                               arbre->horizontalScrollBar()})
            partie->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        const QEvent::Type genre = evenement->type();
        // The user has taken over. Deletion is deferred because Qt is still inside this object's
        // filter; it ends the timer and the connections too.
        if (genre == QEvent::MouseButtonPress || genre == QEvent::Wheel || genre == QEvent::KeyPress)
            deleteLater();
        // The event is not consumed, so the tree still reacts to it.
        return false;
    }

    QTimer minuterie;
};

/// The focus alone makes the first line current without selecting it, so that Down would pass over it.
class cVueFichiers : public QTreeView {
    void keyPressEvent(QKeyEvent* evenement) override
    {
        // Making the first row current through the view also selects it, which opens the file by
        // way of OuvrirSelection.
        if (evenement->key() == Qt::Key_Down && !selectionModel()->hasSelection())
            setCurrentIndex(model()->index(0, 0));
        else
            QTreeView::keyPressEvent(evenement);
    }
};

} // namespace

TFBrowser::TFBrowser(TMainForm& fenetre) : cDialogue(&fenetre, fenetre.Textes, "TFBrowser"), fenetre(fenetre)
{
    setWindowTitle(section[TexteTitre]);
    DefinirAide(TAide::Navigateur);

    auto* ensemble = new QVBoxLayout(this);
    ensemble->setContentsMargins(8, 6, 8, 0);
    ensemble->addLayout(CreerBarre());

    Splitter1 = Creer<QSplitter>("Splitter1");
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(CreerArbre());
    Splitter1->addWidget(CreerListe());
    Splitter1->setStretchFactor(1, 1);
    ensemble->addWidget(Splitter1, 1);

    auto* etat = Creer<QStatusBar>("StatusBar1");
    etatNombre = Etiquette("Etat_Nombre", {});
    etatNombre->setMinimumWidth(100);
    etatActivite = Etiquette("Etat_Activite", {});
    // The folder shown here can be a long path; with its width ignored, it does not force the
    // dialog to grow.
    etatActivite->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    etat->addWidget(etatNombre);
    etat->addWidget(etatActivite, 1);
    ensemble->addWidget(etat);

    connect(&tranches, &QTimer::timeout, this, &TFBrowser::AvancerRecherche);
    // The hook captures this dialog, so it must not outlive it; `done` clears it.
    fenetre.Midi().FichierSuivant = [this] { FichierSuivant(); };
    // Near the end on purpose: restoring the folder starts the first listing at once, which needs
    // the timer's connection, the list and both status labels.
    LireReglages();
    PremierFocus(ListView1);
}

// Accepting, rejecting and closing the window all pass through here. Stopping the timer drops an
// unfinished search, and clearing the engine's hooks keeps playback from calling a dialog that is
// gone.
void TFBrowser::done(int resultat)
{
    tranches.stop();
    fenetre.Midi().FichierSuivant = nullptr;
    fenetre.Midi().SautNavigateur.reset();
    EcrireReglages();
    cDialogue::done(resultat);
}

QToolButton* TFBrowser::CreerOutil(const char* nom, const char* icone, const QString& bulle)
{
    auto* outil = Creer<QToolButton>(nom);
    outil->setIcon(Icone(icone));
    outil->setIconSize({22, 22});
    outil->setAutoRaise(true);
    outil->setToolTip(bulle);
    return outil;
}

QLayout* TFBrowser::CreerBarre()
{
    QToolButton* fermer = CreerOutil("BT_Fermer", "Fermer", section[BulleFermer]);
    connect(fermer, &QToolButton::clicked, this, &TFBrowser::reject);

    BT_ScannerSousRep = CreerOutil("BT_ScannerSousRep", "SubDir", section[BulleScanner]);
    // One button does both jobs: it stops a running scan and keeps what was found so far, or lists
    // the current folder with its subfolders.
    connect(BT_ScannerSousRep, &QToolButton::clicked, this, [this] {
        if (ScanEnCours())
            TerminerRecherche();
        else
            ListerFichiers(true);
    });

    Ecouter = CreerOutil("Ecouter", "Ecouter", section[BulleEcouter]);
    Ecouter->setCheckable(true);
    // The button's state has already changed when this runs: switching it on plays the score,
    // switching it off stops it.
    connect(Ecouter, &QToolButton::clicked, this, &TFBrowser::Rejouer);

    JumpAfter = Creer<QComboBox>("JumpAfter");
    for (int rang = 0; rang < std::ssize(Sauts); ++rang)
        JumpAfter->addItem(section[PremierSaut + rang]);
    // Connected once the list is filled, because adding the first item already changes the current
    // index. Item 4 hands the engine 10 bars, and the first and last items hand it no limit.
    connect(JumpAfter, &QComboBox::currentIndexChanged, this,
            [this](int rang) { fenetre.Midi().SautNavigateur = Sauts[rang]; });

    auto* barre = new QHBoxLayout;
    barre->addWidget(fermer);
    barre->addWidget(BT_ScannerSousRep);
    barre->addSpacing(12);
    barre->addWidget(Ecouter);
    barre->addWidget(JumpAfter);
    barre->addStretch();
    barre->addWidget(CreerBoutonAide(this, Textes, TAide::Navigateur));
    return barre;
}

QWidget* TFBrowser::CreerArbre()
{
    dossiers = new cDossiers(this);
    dossiers->setIconProvider(IconesParNom());
    // Folders alone; the files appear in the list beside the tree.
    dossiers->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dossiers->setRootPath(QDir::rootPath());

    SystemTreeView1 = Creer<QTreeView>("SystemTreeView1");
    SystemTreeView1->setModel(dossiers);
    SystemTreeView1->setHeaderHidden(true);
    SystemTreeView1->setMinimumWidth(100);
    SystemTreeView1->setIndentation(14);
    for (int colonne = 1; colonne < dossiers->columnCount(); ++colonne)
        SystemTreeView1->hideColumn(colonne);
    SystemTreeView1->header()->setStretchLastSection(false);
    // The column grows with its contents, so deep folders bring up a horizontal scroll bar and
    // their names are not cut.
    SystemTreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    // Must follow setModel, which gives the view a new selection model.
    connect(SystemTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ListerFichiers(false); });
    // Not a leak: the tree is its parent and deletes it, unless the user's first action does so
    // earlier.
    new cSuiviDossier(SystemTreeView1);
    return SystemTreeView1;
}

QWidget* TFBrowser::CreerListe()
{
    QStringList titres;
    for (int colonne = 0; colonne < cListeFichiers::NbColonnes; ++colonne)
        titres << section[PremiereColonne + colonne];
    fichiers = new cListeFichiers(titres, this);

    ListView1 = Creer<cVueFichiers>("ListView1");
    ListView1->setModel(fichiers);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->header()->setStretchLastSection(false);
    // Set before sorting is enabled, because enabling it sorts at once by the column and order
    // then in force.
    ListView1->sortByColumn(cListeFichiers::Nom, Qt::AscendingOrder);
    ListView1->setSortingEnabled(true);
    // Listens to the selection and not to the current row: gaining the focus makes the first row
    // current, and that must not open a file.
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TFBrowser::OuvrirSelection);

    auto* panneau = new QWidget;
    auto* colonne = new QVBoxLayout(panneau);
    colonne->setContentsMargins({});
    colonne->addWidget(ListView1, 1);
    colonne->addLayout(CreerInfos());
    return panneau;
}

QLayout* TFBrowser::CreerInfos()
{
    auto* infos = new QFormLayout;
    infos->setContentsMargins(6, 2, 6, 0);
    infos->setVerticalSpacing(2);
    QFont grasse = font();
    grasse.setBold(true);
    // Labels and values advance together, from position 12 for "TitleLib" to 16 for "NbGBDLib".
    for (int position = PremiereInfo; const char* nom : NomsValeurs) {
        valeurs << Etiquette(nom, {});
        valeurs.last()->setFont(grasse);
        infos->addRow(Etiquette(QString("Lab_") + nom, section[position++]), valeurs.last());
    }
    return infos;
}

void TFBrowser::LireReglages()
{
    const std::filesystem::path& repertoireProg = fenetre.Configuration.RepertoireProg;
    const platform::IniFile ini(CheminConfig(repertoireProg));

    // These sizes stand when nothing usable is stored, since the restore calls leave the layout
    // alone when given empty or invalid data.
    resize(940, 560);
    Splitter1->setSizes({220, 700});
    restoreGeometry(QByteArray::fromHex(ini.readString(SectionReglages, "Placement").c_str()));
    Splitter1->restoreState(QByteArray::fromHex(ini.readString(SectionReglages, "Panel_Gauche").c_str()));

    // The default widths are too narrow for a size or a date in a large font.
    const int minimums[] = {0, fontMetrics().horizontalAdvance("00000 Ko"),
                            fontMetrics().horizontalAdvance(cListeFichiers::TexteDate(0) + "000"), 0};
    for (int colonne = 0; colonne < cListeFichiers::NbColonnes; ++colonne) {
        // The larger of the two wins: a default of 50 with a text 70 pixels wide gives 70.
        const int defaut = std::max(LargeursColonnes[colonne], minimums[colonne]);
        // A stored width of 0 or less is replaced by the default, so that a column cannot come
        // back invisible.
        const int largeur = ini.readInt(SectionReglages, CleColonne(colonne), defaut);
        ListView1->setColumnWidth(colonne, largeur > 0 ? largeur : defaut);
    }

    const int saut = ini.readInt(SectionReglages, "JumpAfter", 0);
    // With seven items, a stored 7 or -1 falls back to 0. Moving to another item also passes its
    // limit to the engine through the signal.
    JumpAfter->setCurrentIndex(saut >= 0 && saut < JumpAfter->count() ? saut : 0);

    std::filesystem::path repertoire = ini.readString(SectionReglages, "Directory");
    // A folder that has since been removed, or was not stored, gives way to the program's own. The
    // error code keeps the test from throwing.
    if (std::error_code erreur; !std::filesystem::is_directory(repertoire, erreur))
        repertoire = repertoireProg;
    // Changing the current folder calls ListerFichiers, so the first slice of the search runs
    // inside this line.
    SystemTreeView1->setCurrentIndex(dossiers->index(platform::toQString(repertoire)));
}

void TFBrowser::EcrireReglages() const
{
    platform::IniFile ini(CheminConfig(fenetre.Configuration.RepertoireProg));
    for (int colonne = 0; colonne < cListeFichiers::NbColonnes; ++colonne)
        ini.writeInt(SectionReglages, CleColonne(colonne), ListView1->columnWidth(colonne));
    // Stores the item's index and not its number of bars, so reordering `Sauts` would change what
    // existing settings mean.
    ini.writeInt(SectionReglages, "JumpAfter", JumpAfter->currentIndex());
    ini.writeString(SectionReglages, "Directory", Repertoire().native());
    ini.writeString(SectionReglages, "Placement", saveGeometry().toHex().toStdString());
    ini.writeString(SectionReglages, "Panel_Gauche", Splitter1->saveState().toHex().toStdString());
    // A settings file that cannot be written is reported once, when the editor ends.
    static_cast<void>(ini.save());
}

std::filesystem::path TFBrowser::Repertoire() const
{
    return platform::toPath(dossiers->filePath(SystemTreeView1->currentIndex()));
}

void TFBrowser::ListerFichiers(bool sousDossiers)
{
    fichiers->Remplacer({});
    AfficherInfos(nullptr);
    // Replaces a search still in progress, whose results are dropped.
    recherche.emplace(Repertoire(), sousDossiers);
    // Started before the first slice, which may already finish the search. TerminerRecherche then
    // stops the timer; started afterwards, it would tick with no `recherche` to advance.
    tranches.start(0);
    AvancerRecherche();
    MajBoutonScanner();
}

void TFBrowser::AvancerRecherche()
{
    // True means that work remains. Until the end the status bar alone reports progress: the list
    // stays empty while the count rises.
    if (recherche->Avancer(QDeadlineTimer(TrancheRecherche)))
        MajEtat(recherche->Trouves.size(), section[TexteRepertoire] + " " + recherche->DossierEnCours());
    else
        TerminerRecherche();
}

// Serves a search that has run out as well as one the user stops; in both cases the files found so
// far are listed.
void TFBrowser::TerminerRecherche()
{
    tranches.stop();
    // Reads the count before the next line moves the results away.
    MajEtat(recherche->Trouves.size(), {});
    fichiers->Remplacer(std::move(recherche->Trouves));
    // Must precede the button update, which takes the cursor's shape from whether a search exists.
    recherche.reset();
    MajBoutonScanner();
}

void TFBrowser::MajEtat(std::size_t nbFichiers, const QString& activite)
{
    etatNombre->setText(QString::number(nbFichiers) + " " + section[TexteFichiers]);
    etatActivite->setText(activite);
}

void TFBrowser::MajBoutonScanner()
{
    BT_ScannerSousRep->setIcon(Icone(ScanEnCours() ? "Lecture_Stop" : "SubDir"));
    BT_ScannerSousRep->setToolTip(section[ScanEnCours() ? TexteArreter : TexteScanner]);
    // Locks the tree during a scan, so that choosing another folder cannot replace the search
    // under way.
    SystemTreeView1->setEnabled(!ScanEnCours());
    setCursor(recherche ? Qt::BusyCursor : Qt::ArrowCursor);
}

void TFBrowser::AfficherInfos(const cPartition* partition)
{
    const QStringList apercu = partition ? ApercuPartition(*partition) : QStringList();
    // Without a score the list is empty, and value() gives an empty text for a missing entry,
    // which clears all the fields.
    for (int rang = 0; rang < valeurs.size(); ++rang)
        valeurs[rang]->setText(apercu.value(rang));
}

void TFBrowser::OuvrirSelection()
{
    const QModelIndexList selection = ListView1->selectionModel()->selectedRows();
    if (selection.isEmpty())
        return;
    // Cleared before loading, so that a file that fails does not leave the previous score's
    // details on show.
    AfficherInfos(nullptr);
    etatActivite->setText(section[TexteChargement]);
    // Painted at once, because loading holds up the event loop and the message would otherwise
    // come too late.
    etatActivite->repaint();
    // The file becomes the main window's score, which is why the panel is filled from
    // `PartitionCourante` below.
    const bool lue = OuvrirFichier(fenetre, fichiers->Ligne(selection.first().row()).Chemin);
    etatActivite->clear();
    if (lue)
        AfficherInfos(&fenetre.PartitionCourante);
    // The empty score left by a damaged file is played too, so that an audition of the folder goes on.
    Rejouer();
}

void TFBrowser::Rejouer()
{
    // Stops first in both cases, so that a new selection starts afresh and switching listening off
    // ends in silence.
    fenetre.ArreterLecture();
    if (Ecouter->isChecked())
        fenetre.Executer(fenetre.ActionLecture);
}

void TFBrowser::FichierSuivant()
{
    if (JumpAfter->currentIndex() == 0 || !Ecouter->isChecked() || !ListView1->selectionModel()->hasSelection())
        return;
    // Follows the order on screen, so the current sorting decides which score comes next. Below
    // the last row the index is invalid and the audition ends.
    const QModelIndex suivant = ListView1->indexBelow(ListView1->currentIndex());
    if (suivant.isValid())
        ListView1->setCurrentIndex(suivant);
}

void Parcourir(TMainForm& fenetre)
{
    // Asked once before the dialog opens, because selecting a file there replaces the current
    // score.
    if (!DemanderEnregistrement(fenetre))
        return;
    fenetre.ArreterLecture();
    TFBrowser(fenetre).Executer();
}
