// The controls of the MIDI import window.

#include "midi/dialogs/DlgMIDIImport.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

namespace {

// One choice of a rounding grid. Duree becomes the button's id, and ParNoire, the number of steps
// in a quarter note, goes into its object name and tool tip.
struct TGrille {
    TDuree Duree;
    int ParNoire;
    const char* Icone;
};

constexpr TGrille Grilles[] = {
    {TDuree::Croche, 2, "Duree_Accord_Croche"},
    {TDuree::DCroche, 4, "Duree_Accord_DCroche"},
    {TDuree::TCroche, 8, "Duree_Accord_TCroche"},
    {TDuree::QCroche, 16, "Duree_Accord_QCroche"},
};

constexpr QSize TailleIcone{22, 22};
constexpr int LargeurColonneImport = 340;

/// A click anywhere on an entry toggles it, not only one on its box.
class cListeACocher : public QListWidget {
    // The base class is not called, so this is the one place where a click changes an entry. Other
    // mouse buttons and clicks below the last entry do nothing.
    void mousePressEvent(QMouseEvent* evenement) override
    {
        QListWidgetItem* entree = itemAt(evenement->position().toPoint());
        if (!entree || evenement->button() != Qt::LeftButton)
            return;
        setCurrentItem(entree);
        entree->setCheckState(entree->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    // Qt sends a double click in place of the second press, so without this a quick second click
    // would not toggle the entry back.
    void mouseDoubleClickEvent(QMouseEvent* evenement) override { mousePressEvent(evenement); }
    // Qt's item delegate toggles a check box on release. Letting the event through would undo, for
    // a click on the box itself, what the press has just done.
    void mouseReleaseEvent(QMouseEvent*) override {}
};

} // namespace

// Builds two panels in one window, the full one and a small one with just the button that brings
// the full one back. The order counts: the button groups must exist before CreerGrille fills them,
// and CreerImportRapide must set VT_QuickImport before CreerRangeeBasse passes it to Raccourcis.
void TFMIDIImport::CreerControles()
{
    Panel_Import = Creer<QWidget>("Panel_Import");
    // A button group is not a widget and no layout adopts it, so the dialog is given as its
    // parent.
    grillePositions = new QButtonGroup(this);
    grilleDurees = new QButtonGroup(this);

    auto* source = new QVBoxLayout;
    // The stretch of 1 gives the list whatever height the right-hand column needs beyond that of
    // the other controls.
    source->addLayout(CreerListe(), 1);
    source->addWidget(
        CreerGrille("Group_NotePositionRound", "CQuantizeP", section[TexteGrillePositions], grillePositions));
    source->addWidget(CreerGrille("Group_NoteDurationRound", "CQuantizeD", section[TexteGrilleDurees], grilleDurees));
    CB_OptionsTranspose = Creer<QCheckBox>("CB_OptionsTranspose", section[TexteOctave]);
    source->addWidget(CB_OptionsTranspose);

    auto* imports = new QVBoxLayout;
    // In a vertical box a strut sets a minimum width, so this column is at least 340 pixels wide
    // however short the translated texts are.
    imports->addStrut(LargeurColonneImport);
    imports->addWidget(CreerImportRapide());
    imports->addWidget(CreerEtapes());

    auto* colonnes = new QHBoxLayout;
    colonnes->setSpacing(14);
    source->setSpacing(6);
    colonnes->addLayout(source);
    colonnes->addLayout(imports);
    auto* corps = new QVBoxLayout(Panel_Import);
    corps->setContentsMargins(14, 14, 14, 12);
    corps->addLayout(colonnes);
    corps->addSpacing(6);
    corps->addLayout(CreerRangeeBasse());

    Panel_Hide = Creer<QWidget>("Panel_Hide");
    Panel_Hide->setFixedSize(100, 30);
    auto* reduite = new QHBoxLayout(Panel_Hide);
    reduite->setContentsMargins({});
    QToolButton* BT_Expand = Outil("BT_Expand", "BT_Expand", section[AideAgrandir], [this] { Reduire(false); });
    reduite->addWidget(BT_Expand);
    // A plain QWidget does not take the keyboard. The proxy lets Reduire pass the panel to
    // PremierFocus and have BT_Expand receive the focus.
    Panel_Hide->setFocusProxy(BT_Expand);

    auto* ensemble = new QVBoxLayout(this);
    ensemble->setContentsMargins({});
    // The window keeps to the size its visible contents ask for. Hidden panels do not count, so
    // switching panels in Reduire resizes the window with no further code, and the user cannot
    // resize it by hand.
    ensemble->setSizeConstraint(QLayout::SetFixedSize);
    ensemble->addWidget(Panel_Import);
    ensemble->addWidget(Panel_Hide);
    // Both panels have been added by now; this hides the small one and puts the focus on the list.
    Reduire(false);
}

// Makes an icon button that runs `action` on each click. The window is the context of the
// connection, so the action, which may hold `this`, cannot run after the window is gone.
QToolButton* TFMIDIImport::Outil(const char* nom, const char* icone, const QString& aide, std::function<void()> action)
{
    auto* bouton = Creer<QToolButton>(nom);
    bouton->setIcon(Icone(icone));
    bouton->setIconSize(TailleIcone);
    bouton->setToolTip(aide);
    connect(bouton, &QToolButton::clicked, this, std::move(action));
    return bouton;
}

// Returns a layout with no parent yet; it gets one when CreerControles adds it to the left-hand
// column.
QLayout* TFMIDIImport::CreerListe()
{
    ListePistes = Creer<cListeACocher>("ListePistes");
    ListePistes->setUniformItemSizes(true);

    auto* outils = new QVBoxLayout;
    outils->setSpacing(2);
    // The result can be dropped: on a cancel or an unreadable file, ChoisirFichier leaves the list
    // and the window title as they are.
    outils->addWidget(Outil("BT_Ouvrir", "Fichier_Ouvrir", section[AideOuvrir] + "...", [this] { ChoisirFichier(); }));
    // This stretch and the next share the spare height, so the open button stays at the top, the
    // tick buttons in the middle and the player buttons at the bottom.
    outils->addStretch();
    outils->addWidget(Outil("BT_CheckAll", "BT_CheckAll", section[AideToutCocher], [this] { ToutCocher(true); }));
    outils->addWidget(
        Outil("BT_UnCkeckAll", "BT_UnCkeckAll", section[AideToutDecocher], [this] { ToutCocher(false); }));
    outils->addStretch();
    outils->addWidget(Outil("BT_Play", "Lecture_JouerPosEC", section[AideEcouter], [this] { Ecouter(); }));
    outils->addWidget(Outil("BT_Stop", "Lecture_Stop", section[AideArreter], [this] { Arreter(); }));

    auto* liste = new QGridLayout;
    liste->addWidget(Etiquette("Label_Pistes", section[TextePistes]), 0, 0, 1, 2);
    liste->addWidget(ListePistes, 1, 0);
    liste->addLayout(outils, 1, 1);
    return liste;
}

// Used once for the positions and once for the durations. `prefixe` keeps the object names apart,
// as in CQuantizeP16 and CQuantizeD16, and `groupe` is where Options() later reads the choice.
QWidget* TFMIDIImport::CreerGrille(const char* nom, const char* prefixe, const QString& titre, QButtonGroup* groupe)
{
    auto* cadre = Creer<QGroupBox>(nom, " " + titre + " ");
    auto* rangee = new QHBoxLayout(cadre);
    rangee->setContentsMargins(10, 4, 10, 4);
    for (const TGrille& grille : Grilles) {
        auto* bouton = Creer<QRadioButton>(prefixe + QString::number(grille.ParNoire));
        bouton->setIcon(Icone(grille.Icone));
        bouton->setIconSize(TailleIcone);
        // A quarter note is 1/4, so 2 steps in it give 1/8 and 16 give 1/64.
        bouton->setToolTip(QString("1/%1").arg(4 * grille.ParNoire));
        bouton->setChecked(grille.Duree == TOptionsImport{}.GrillePositions);
        // The id must remain the TDuree value, because Options() casts checkedId() back to it.
        groupe->addButton(bouton, static_cast<int>(grille.Duree));
        rangee->addWidget(bouton);
    }
    return cadre;
}

// Sets CB_TwoChannels, which Options() reads for the step-by-step import as well, and
// VT_QuickImport, which the bottom row needs for its shortcuts.
QWidget* TFMIDIImport::CreerImportRapide()
{
    auto* detail = Etiquette("RzLabel_QuickImpDetail", section[DetailRapide] + " " + section[SuiteDetailRapide]);
    detail->setWordWrap(true);
    detail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CB_TwoChannels = Creer<QCheckBox>("CB_TwoChannels", section[TexteDeuxCanaux]);
    VT_QuickImport = Bouton("VT_QuickImport", section[BoutonRapide]);
    VT_QuickImport->setIcon(Icone("Fichier_Import_MIDI"));
    VT_QuickImport->setIconSize(TailleIcone);
    connect(VT_QuickImport, &QPushButton::clicked, this, &TFMIDIImport::ImportRapide);

    auto* cadre = Creer<QGroupBox>("RzLabel_QuickImp", section[TitreRapide]);
    auto* corps = new QVBoxLayout(cadre);
    // The text takes the spare height, which keeps the check box and the button at the bottom of
    // the frame; its top alignment stops it from floating in the middle.
    corps->addWidget(detail, 1);
    corps->addWidget(CB_TwoChannels);
    corps->addWidget(VT_QuickImport);
    return cadre;
}

QWidget* TFMIDIImport::CreerEtapes()
{
    auto* detail = Etiquette("RzLabel_StepImpDetail", section[DetailEtapes]);
    detail->setWordWrap(true);
    auto* cadre = Creer<QGroupBox>("RzLabel_StepImp", section[TitreEtapes]);
    auto* corps = new QGridLayout(cadre);
    corps->setColumnStretch(1, 1);
    corps->addWidget(detail, 0, 0, 1, 2);

    int etape = 0;
    // The braces create the buttons from left to right, in the order of the steps. Their tool tips
    // are empty because the text stands beside each one. The second runs the host's function
    // directly, with nothing done by this window.
    for (QToolButton* bouton : {Outil("BT_TimeSignatureMap", "Mesure_Signature", {}, [this] { ImporterEnTete(); }),
                                Outil("BT_AddTrack", "Track_Insert", {}, hote.AjouterPiste),
                                Outil("BT_Import", "Fichier_Import_MIDI", {}, [this] { ImporterPistes(); })}) {
        // The text is read before `etape` goes up, and the rest uses the new value: the first pass
        // reads TexteEtape1 + 0, then fills row 1 and names the label RzLabel_Step1. Row 0 holds
        // the description. TexteEtape1 to TexteEtape3 must therefore stay consecutive in TTexte.
        const QString texte = section[TexteEtape1 + etape++];
        corps->addWidget(bouton, etape, 0);
        corps->addWidget(Etiquette(QString("RzLabel_Step%1").arg(etape), texte), etape, 1);
    }
    return cadre;
}

QLayout* TFMIDIImport::CreerRangeeBasse()
{
    auto* rangee = new QHBoxLayout;
    rangee->addWidget(CreerBoutonAide(this, Textes, TAide::ImportMIDI));
    rangee->addStretch();
    rangee->addWidget(Outil("BT_Reduce", "BT_Reduce", section[AideReduire], [this] { Reduire(true); }));
    auto* BT_Close = Bouton("BT_Close", Commun[TexteFermer]);
    // reject() leads to done(), which stops a preview that is still playing.
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::reject);
    rangee->addWidget(BT_Close);
    Raccourcis({BT_Close, VT_QuickImport});
    return rangee;
}

// Exactly one panel is visible after this. The hidden one keeps its state, so the file, the ticks
// and the options are still there when the window is expanded. The focus is set last because a
// hidden widget cannot hold it.
void TFMIDIImport::Reduire(bool reduite)
{
    Panel_Import->setVisible(!reduite);
    Panel_Hide->setVisible(reduite);
    PremierFocus(reduite ? Panel_Hide : ListePistes);
}
