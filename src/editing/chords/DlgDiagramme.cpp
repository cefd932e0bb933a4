/*
 * Lets the user build a chord diagram from either end. A chord composed in the panel leads to a
 * search for fingerings, the first of which is shown; a shape taken from notes or changed by hand
 * is analysed into names that can be chosen. Both paths share `AccordCourant`, which holds the
 * fingering, while the panel holds the parts of the name and `Ed_Accord` its text.
 * `DessinerDiagramme` brings the drawing, the recognised names, the scroll bars and the sound into
 * line after a change of shape. `AccordComplet` joins the three sources when a whole chord is
 * wanted.
 */
#include "editing/chords/DlgDiagramme.h"

#include "editing/chords/uGrandDiagramme.h"
#include "editing/chords/uGrilleDiagrammes.h"
#include "editing/chords/uListeAccords.h"
#include "editing/chords/uListeChoix.h"
#include "editing/chords/uPanneauComposition.h"
#include "platform/Text.h"
#include "score/chords/uDiagrammesUtilises.h"
#include "score/chords/uReconnaissance.h"
#include "settings/uConfig.h"
#include "settings/uRoutines.h"
#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {

constexpr TGenreListe ListeUtilises{"DejaUtilises", "_Used", 9, MaxDiagrammesUtilises, TCotePopup::Droite};
constexpr TGenreListe ListeEnTete{"Imprimer", "_Print", 10, MaxDiagrammesEnTete, TCotePopup::DroiteVersLeHaut};
constexpr TGenreListe ListeBibliotheque{"Librairie", "_Lib", 11, MaxBibliothequeAccords, TCotePopup::Gauche};

constexpr int MaxSaisieNomExistant = 10;

/// Qt's own horizontal bar goes left on the Right key, for the sake of the wheel.
class cBarreHorizontale : public QScrollBar {
public:
    cBarreHorizontale() : QScrollBar(Qt::Horizontal) {}

protected:
    void keyPressEvent(QKeyEvent* evenement) override
    {
        // Inversion is lifted for Left and Right only, and only during this one event; it is put
        // back afterwards so that the wheel keeps its direction.
        setInvertedControls(evenement->key() != Qt::Key_Left && evenement->key() != Qt::Key_Right);
        QScrollBar::keyPressEvent(evenement);
        setInvertedControls(true);
    }
};

class TFDiagramme : public cDialogue {
public:
    TFDiagramme(QWidget* parent, const cTextes& textes, cConfig& config, const TReglagesPiste& piste,
                TAccordsDePartition listes, TJouerDiagramme jouer)
        : cDialogue(parent, textes, "TFDiagramme"), config(config), piste(piste), jouer(std::move(jouer))
    {
        setWindowTitle(section[1]);
        auto* droite = new QVBoxLayout;
        droite->addLayout(DisposerDiagramme());
        droite->addSpacing(4);
        droite->addLayout(CreerNiveaux());
        droite->addWidget(ScrollBoxSol, 1);
        auto* haut = new QHBoxLayout;
        haut->addWidget(composition, 1);
        haut->addSpacing(14);
        haut->addLayout(droite);
        auto* corps = new QVBoxLayout;
        corps->addLayout(haut);
        corps->addSpacing(6);
        corps->addLayout(CreerListes(listes), 1);

        // Created after the three lists, and not with the other members, because the Tab key
        // follows the order of creation.
        AddDiag = Creer<QCheckBox>("AddDiag", section[12]);
        AddDiag->setChecked(config.AddDiag);
        BT_OK = BoutonAccepter("BT_OK", Commun[TexteOK]);
        BT_Annuler = BoutonAnnuler("BT_Annuler", Commun[TexteAnnuler]);
        QPushButton* BT_Clear = Bouton("BT_Clear", Commun[TexteEffacer]);
        connect(BT_Clear, &QPushButton::clicked, this, &TFDiagramme::Effacer);
        Disposer(corps, TAide::Diagrammes, {BT_Clear, BT_OK, BT_Annuler}, {AddDiag});
        // `BT_Clear` is created after the other two buttons, so its place in the Tab order has to
        // be set by hand.
        setTabOrder(AddDiag, BT_Clear);
        Raccourcis({BT_OK, BT_Annuler, BT_Clear, AddDiag});
        // Connected last, since filling the controls sends signals too: the `setRange` call on
        // `ScrollFret` moves its value from 0 to 1, which would run `DoigteRetouche` halfway
        // through the construction.
        Connecter();
    }

    std::optional<TChoixDiagramme> Demander(const cAccord& accord)
    {
        if (accord.Diagramme) {
            // Shortens what can be typed for a beat that already has a diagram; otherwise the
            // limit stays at `MaxNomDiagramme`.
            maxSaisie = MaxSaisieNomExistant;
            Charger(accord.Diagramme->Accord);
        } else {
            PartirDesNotes(accord);
        }
        PremierFocus(Ed_Accord);
        const bool accepte = Executer();
        config.EcouterDiagramme = BoutonSon->isChecked();
        config.DiagSimpleMoyenTout = niveaux->checkedId();
        if (!accepte)
            return std::nullopt;
        // Unlike the two settings above, this one is kept only when the dialog is accepted.
        config.AddDiag = AddDiag->isChecked();
        // There are two levels of optional: the outer one is filled because the user accepted,
        // while the inner one may still be empty.
        return TChoixDiagramme{Resultat()};
    }

private:
    // ---- Building

    QLayout* DisposerDiagramme()
    {
        QFont grande = Ed_Accord->font();
        grande.setBold(true);
        Ed_Accord->setFont(grande);
        BoutonSon->setIcon(Icone("Ecouter"));
        BoutonSon->setToolTip(InfoBulleLitterale(section[18]));
        BoutonSon->setCheckable(true);
        BoutonSon->setChecked(config.EcouterDiagramme);
        ScrollFret->setRange(1, MaxCaseBase);
        for (QScrollBar* barre : {ScrollFret, ScrollSol}) {
            barre->setFocusPolicy(Qt::StrongFocus);
            barre->setPageStep(1);
        }
        // With its size hint ignored, the list takes the space that the grid leaves it, and long
        // names do not widen the dialog.
        DifferentsNoms->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

        auto* nom = new QHBoxLayout;
        nom->addWidget(Ed_Accord);
        nom->addWidget(BoutonSon);
        Ed_Accord->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        auto* cadre = new QFrame(this);
        cadre->setFrameShape(QFrame::StyledPanel);
        auto* manche = new QGridLayout(cadre);
        manche->setContentsMargins({});
        manche->setSpacing(0);
        manche->addWidget(ImDiag, 0, 0);
        manche->addWidget(ScrollFret, 0, 1);
        manche->addWidget(ScrollSol, 1, 0);

        auto* grille = new QGridLayout;
        grille->addLayout(nom, 0, 0);
        grille->addWidget(cadre, 1, 0);
        grille->addWidget(Etiquette("Lab_Noms", section[8]), 0, 1, Qt::AlignBottom);
        grille->addWidget(DifferentsNoms, 1, 1);
        grille->setColumnStretch(1, 1);
        return grille;
    }

    QLayout* CreerNiveaux()
    {
        auto* rangee = new QHBoxLayout;
        int niveau = 0;
        for (const char* nom : {"Simplifie", "Moyen", "Tout"}) {
            auto* bouton = Creer<QRadioButton>(nom, section[2 + niveau]);
            bouton->setChecked(niveau == static_cast<int>(TNiveauRecherche::Moyen));
            // The ids run 0, 1, 2 in the order of the names. `Chercher` casts the checked id
            // straight to `TNiveauRecherche`, and the settings store it, so this order must follow
            // the enumeration.
            niveaux->addButton(bouton, niveau++);
            rangee->addWidget(bouton);
        }
        // `button` returns null when the stored level is none of the three ids, and the middle
        // level checked above then stays.
        if (QAbstractButton* retenu = niveaux->button(config.DiagSimpleMoyenTout))
            retenu->setChecked(true);
        rangee->addStretch();
        rangee->addWidget(NbComb);
        return rangee;
    }

    QLayout* CreerListes(TAccordsDePartition listes)
    {
        // One popup serves all three lists.
        auto* popup = new cPopupDiagramme(this, config.ParamEcran.AffChordsName);
        auto* rangee = new QHBoxLayout;
        rangee->setSpacing(14);
        for (const auto& [genre, accords] : {std::pair(ListeUtilises, &listes.Utilises),
                                             {ListeEnTete, &listes.EnTete},
                                             {ListeBibliotheque, &config.BibliothequeAccords}}) {
            // The lambda builds the chord at the moment it is called, so the list gets the current
            // shape and typed name, not those of the dialog's opening.
            auto* liste =
                new cListeAccords(genre, *accords, Textes, section, *popup, [this] { return AccordComplet(); });
            liste->setParent(this);
            connect(liste, &cListeAccords::Choisi, this, &TFDiagramme::Charger);
            connect(liste, &cListeAccords::Videe, this, &TFDiagramme::Effacer);
            rangee->addWidget(liste, 1);
        }
        return rangee;
    }

    void Connecter()
    {
        connect(composition, &cPanneauComposition::Compose, this, &TFDiagramme::Composer);
        connect(composition, &cPanneauComposition::OrthographeChangee, this, &TFDiagramme::ChangerOrthographe);
        // `idClicked` answers clicks only, so checking a button from code starts no search.
        connect(niveaux, &QButtonGroup::idClicked, this, &TFDiagramme::ProposerDoigtes);
        connect(ScrollBoxSol, &cGrilleDiagrammes::Choisi, this, &TFDiagramme::ChoisirDoigte);
        connect(ScrollSol, &QScrollBar::valueChanged, this, &TFDiagramme::ChoisirDoigte);
        connect(DifferentsNoms, &cListeChoix::Choisi, this, &TFDiagramme::ChoisirNom);
        connect(BoutonSon, &QToolButton::clicked, this, &TFDiagramme::JouerAccord);
        connect(ImDiag, &cGrandDiagramme::CaseTouchee, this, [this](int corde, int frette) {
            BasculerCase(AccordCourant, corde, frette);
            DoigteRetouche();
        });
        connect(ScrollFret, &QScrollBar::valueChanged, this, [this](int caseBase) {
            ChangerCaseBase(AccordCourant, caseBase);
            DoigteRetouche();
        });
    }

    // ---- From a name to a fingering

    void Composer()
    {
        ProposerDoigtes();
        ConstruireNom();
    }

    void Effacer()
    {
        // Clearing means choosing the user chord as root, then taking the same path as a change
        // made in the panel.
        composition->ChoisirFondamentale(AccordPerso);
        Composer();
    }

    void ChangerOrthographe()
    {
        // A user chord's name was typed, and has no notes to respell.
        if (!composition->EstPerso())
            ConstruireNom();
        // Needed even for a user chord: the drawing and the recognised names take their sharps or
        // flats from the panel.
        DessinerDiagramme();
    }

    void Chercher()
    {
        const auto niveau = static_cast<TNiveauRecherche>(niveaux->checkedId());
        // Only the list of results is replaced. `ProposerDoigtes` goes on to take the first one,
        // while `Charger`, `ChoisirNom` and `DoigteRetouche` keep the shape they have.
        ScrollBoxSol->AfficherDiagrammesTrouves(ChercherDiagrammes(composition->Demande(niveau), piste));
    }

    void ProposerDoigtes()
    {
        Chercher();
        if (!ScrollBoxSol->DiagrammesTrouves().EstVide())
            return ChoisirDoigte(1);
        // With no result, the previous shape is dropped, so that it does not stay on show under
        // the new name.
        AccordCourant = {};
        DessinerDiagramme();
    }

    // `numero` counts from 1 and must lie within the results. `MajCommandes` sees to this for
    // `ScrollSol`, by its range and by disabling it when no result is current.
    void ChoisirDoigte(int numero)
    {
        // Comes before the drawing, because `DessinerDiagramme` calls `MajCommandes`, which reads
        // the current number.
        ScrollBoxSol->SurlignerDiagramme(numero);
        AccordCourant = ScrollBoxSol->DiagrammesTrouves()[numero];
        DessinerDiagramme();
    }

    // ---- From a fingering to a name

    void PartirDesNotes(const cAccord& accord)
    {
        AccordCourant = DoigteDesNotes(accord);
        // This also fills `NomsReconnus`, so it must come before the test below. The name is
        // blanked in between, for notes that match no chord.
        DessinerDiagramme();
        MontrerNom({});
        if (!NomsReconnus.empty())
            ChoisirNom(0);
    }

    /// A shape changed by hand is no longer the chord that was named.
    void DoigteRetouche()
    {
        // The name is rebuilt only on leaving a named chord; a user chord keeps the name that was
        // typed while its shape is edited.
        if (!composition->EstPerso()) {
            composition->ChoisirFondamentale(AccordPerso);
            ConstruireNom();
        }
        Chercher();
        DessinerDiagramme();
    }

    void ChoisirNom(int ligne)
    {
        // `ligne` counts from 0, unlike the numbers of the fingerings. The parts of the name go
        // into `AccordCourant` without touching its frets, and the panel is then loaded from it.
        const TNomReconnu& nom = NomsReconnus[static_cast<std::size_t>(ligne)];
        DifferentsNoms->Choisir(ligne);
        nom.Formule.EcrireDans(AccordCourant);
        AccordCourant.Basse = nom.Basse;
        AccordCourant.Omis = nom.Absent;
        composition->Charger(AccordCourant);
        Chercher();
        ConstruireNom();
        // `DessinerDiagramme` is avoided here: it would refill the list in which a line has just
        // been chosen, and sound a shape that has not changed.
        MajCommandes();
    }

    void Charger(const TDiagrammeAccord& diagramme)
    {
        AccordCourant = diagramme;
        // The panel is loaded before the search, which takes its request from it, and before the
        // drawing, which takes its spelling from it.
        composition->Charger(diagramme);
        Chercher();
        // The stored name is shown as it is, not rebuilt from the parts, so a name typed by the
        // user survives.
        MontrerNom(diagramme.Nom);
        DessinerDiagramme();
    }

    // ---- Showing and sounding the current chord

    void ConstruireNom() { MontrerNom(composition->Nom(config.AlwaysAddBass)); }

    // Windows-1252 uses one byte per character, so the size in bytes is also the length shown: a
    // name of 14 characters raises a limit of 10 to 14. The limit is set first because `QLineEdit`
    // cuts any text that exceeds it.
    void MontrerNom(const std::string& nom)
    {
        // The limit is on typing: it must not cut a name that is shown.
        Ed_Accord->setMaxLength(std::max(maxSaisie, static_cast<int>(nom.size())));
        Ed_Accord->setText(platform::fromWindows1252(nom));
    }

    void DessinerDiagramme()
    {
        // The panel decides the spelling and overrides the one stored in a loaded diagram. The
        // note names and the recognition below both depend on it.
        AccordCourant.Diese = composition->Diese();
        ImDiag->Afficher(AccordCourant);
        NomsReconnus = ReconnaitreAccord(HauteursDuDoigte(AccordCourant.Frettes, piste),
                                         {AccordCourant.Diese, config.AlwaysAddBass});
        QStringList noms;
        for (const TNomReconnu& nom : NomsReconnus)
            noms << platform::fromWindows1252(nom.Nom);
        DifferentsNoms->Remplir(noms);
        MajCommandes();
        JouerAccord();
    }

    /// One bar walks through the found fingerings while one of them is shown; the other slides any other shape.
    void MajCommandes()
    {
        const int nombre = ScrollBoxSol->DiagrammesTrouves().Nombre();
        const int courant = ScrollBoxSol->DiagrammeTrouveCourant();
        // Without the blockers, moving the bars from here would run `ChoisirDoigte` or
        // `ChangerCaseBase` as if the user had done it.
        const QSignalBlocker sansEchoSol(ScrollSol);
        const QSignalBlocker sansEchoFret(ScrollFret);
        // With no result the range is 1 to 1 rather than 1 to 0. A `courant` of 0 is then raised
        // to 1 by the bar, which is why it is disabled separately.
        ScrollSol->setRange(1, std::max(nombre, 1));
        ScrollSol->setValue(courant);
        ScrollSol->setEnabled(courant > 0);
        ScrollFret->setValue(AccordCourant.CaseBase);
        ScrollFret->setEnabled(courant == 0 && (composition->EstPerso() || AccordCourant.ADesFrettes()));

        // The third of 12 results reads "3/12", a shape that is not one of them reads "12", and an
        // empty search shows nothing.
        const QString rang = courant > 0 ? QString::number(courant) + "/" : QString();
        NbComb->setText(nombre > 0 ? rang + QString::number(nombre) : QString());
        for (QAbstractButton* bouton : niveaux->buttons())
            bouton->setEnabled(!composition->EstPerso());
    }

    void JouerAccord() const
    {
        const THauteursDiagramme hauteurs = HauteursDuDoigte(AccordCourant.Frettes, piste);
        std::vector<int> touches;
        // Going down from the highest string number gives the lowest string first, the order that
        // `TJouerDiagramme` expects. Muted strings are skipped, and the capo raises the rest: a
        // pitch of 40 with a capo at 2 is played as 42.
        for (int corde = NbCordesDiagramme; corde >= 1; --corde)
            if (hauteurs[corde] != CordeMuette)
                touches.push_back(hauteurs[corde] + piste.Capo);
        if (BoutonSon->isChecked() && !touches.empty())
            jouer(touches);
    }

    // ---- What the dialog gives

    TDiagrammeAccord AccordComplet() const
    {
        TDiagrammeAccord accord = AccordCourant;
        composition->EcrireDans(accord);
        // Cut again here, since `MontrerNom` may have raised the field's limit above
        // `MaxNomDiagramme`. The cut follows the conversion, so it counts the bytes to be stored.
        accord.Nom = platform::toWindows1252(Ed_Accord->text()).substr(0, MaxNomDiagramme);
        return accord;
    }

    // With `AddDiag` unchecked only the name is kept, in an otherwise blank diagram. The result is
    // empty when there are neither frets nor a name, so a bare name is still a result.
    std::optional<TDiagrammeAccord> Resultat() const
    {
        TDiagrammeAccord accord = AccordComplet();
        if (AddDiag->isChecked())
            AdapterALaPiste(accord, piste);
        else
            accord = {.Nom = accord.Nom};
        return accord.ADesFrettes() || !accord.Nom.empty() ? std::optional(accord) : std::nullopt;
    }

    // This reference and `piste` are not copies: both objects must outlive the dialog, and changes
    // to the settings take effect directly in the caller's.
    cConfig& config;
    const TReglagesPiste& piste;
    TJouerDiagramme jouer;
    // Must stay above the controls: members are initialized in the order of declaration, and the
    // panel's initializer already uses it.
    const cSection section = Section("DLG_CHORD_000");
    int maxSaisie = MaxNomDiagramme;

    /// The fingering. The parts of its name are in `composition`, and the name in `Ed_Accord`.
    TDiagrammeAccord AccordCourant;
    std::vector<TNomReconnu> NomsReconnus;

    // In the order of the Tab key.
    cPanneauComposition* composition = Creer<cPanneauComposition>("Composition", Textes, section);
    QLineEdit* Ed_Accord = Creer<QLineEdit>("Ed_Accord");
    QToolButton* BoutonSon = Creer<QToolButton>("BoutonSon");
    cGrandDiagramme* ImDiag = Creer<cGrandDiagramme>("ImDiag", piste);
    QScrollBar* ScrollFret = Creer<QScrollBar>("ScrollFret", Qt::Vertical);
    QScrollBar* ScrollSol = Creer<cBarreHorizontale>("ScrollSol");
    cListeChoix* DifferentsNoms = Creer<cListeChoix>("DifferentsNoms");
    QButtonGroup* niveaux = new QButtonGroup(this);
    QLabel* NbComb = Etiquette("NbComb", {});
    cGrilleDiagrammes* ScrollBoxSol = Creer<cGrilleDiagrammes>("ScrollBoxSol");
    QCheckBox* AddDiag = nullptr;
};

} // namespace

std::optional<TChoixDiagramme> DemanderDiagramme(QWidget* parent, const cTextes& textes, cConfig& config,
                                                 const TReglagesPiste& piste, const cAccord& accord,
                                                 TAccordsDePartition listes, TJouerDiagramme jouer)
{
    // `listes` holds references, so the copy given to the dialog and the one used below reach the
    // same vectors.
    auto choix = TFDiagramme(parent, textes, config, piste, listes, std::move(jouer)).Demander(accord);
    // A cancelled dialog, or an accepted one without a diagram, adds nothing to the used chords.
    if (choix && choix->Diagramme)
        AjouterDiagrammeUtilise(listes.Utilises, *choix->Diagramme);
    return choix;
}
