/*
 * Builds one of two dialogs from a track's settings: name and colour alone for drums, or those
 * plus tuning, frets and capo. Both keep a copy of the settings received, and Reglages() lays the
 * values of the controls over it, so settings without a control come back unchanged. In the fuller
 * dialog the string editor holds the tuning; the preset list, the string count and the two boxes
 * are brought into line with it after each change. Colours and sounds go to the caller's
 * TApercuPiste while the dialog is still open.
 */
#include "editing/tracks/DlgPisteProprietes.h"

#include "editing/tracks/uEditeurAccordage.h"
#include "platform/Text.h"
#include "score/model/uAccordages.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uBoiteCouleur.h"
#include "widgets/uChampNumerique.h"
#include "widgets/uDialogue.h"
#include "widgets/uGroupeRadio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr std::string_view SectionProprietes = "DLG_PROP_000";
constexpr std::string_view SectionPistes = "DLG300_TRACK_INFO_000";

constexpr int MinFrettes = 3;
constexpr int MaxCapo = 12;
constexpr int CordesGuitare = 6;
constexpr int CordesBanjo = 5;

/// What every track has: a name and a colour.
class cDialoguePiste : public cDialogue {
public:
    // Reads the controls, so it must be called while the dialog still exists, even though the
    // window has closed. The override starts from this result and adds its own settings.
    virtual TReglagesPiste Reglages() const
    {
        TReglagesPiste reglages = initiaux;
        reglages.Nom = platform::toWindows1252(Name->text());
        reglages.Couleur = Couleur->Couleur();
        return reglages;
    }

    // Escape is covered too, because keyPressEvent looks at the state of this button.
    void InterdireAnnulation() { BT_Annuler->setEnabled(false); }

protected:
    cDialoguePiste(QWidget* parent, const cTextes& textes, const char* nom, const TReglagesPiste& initiaux,
                   const TApercuPiste& apercu)
        : cDialogue(parent, textes, nom), initiaux(initiaux), apercu(apercu)
    {
        setWindowTitle(pistes[9]);
        Name->setText(platform::fromWindows1252(initiaux.Nom));
        Name->setMinimumWidth(200);
        Couleur->DefinirCouleur(initiaux.Couleur);
        // Written `this->apercu` because the bare name would mean the constructor's parameter,
        // which the lambda does not capture.
        connect(Couleur, &cBoiteCouleur::Change, this, [this] { this->apercu.Colorer(Couleur->Couleur()); });

        corps->setColumnStretch(1, 1);
        corps->addWidget(Etiquette("Lab_NomPiste", proprietes[7]), 0, 0);
        corps->addWidget(Name, 0, 1);
        corps->addWidget(Etiquette("Lab_Couleur", pistes[10]), 0, 2);
        corps->addWidget(Couleur, 0, 3);
    }

    // Called by the derived constructors after they have put their rows in `corps`. The base
    // constructor cannot do it, since it runs before those rows exist.
    void Terminer()
    {
        Disposer(corps, TAide::Pistes);
        Raccourcis({BT_OK, BT_Annuler});
        PremierFocus(Name);
    }

    // QDialog rejects on Escape whatever the state of the cancel button, so the key is dropped
    // here while that button is disabled.
    void keyPressEvent(QKeyEvent* evenement) override
    {
        if (evenement->key() != Qt::Key_Escape || BT_Annuler->isEnabled())
            cDialogue::keyPressEvent(evenement);
    }

    const TReglagesPiste initiaux;
    // A reference, not a copy: the caller's object must outlive the dialog, whose slots call it.
    const TApercuPiste& apercu;
    // Both sections are declared ahead of the widgets and in the base class, so they are ready for
    // the base constructor's labels and for the member initialisers of the derived class.
    const cSection proprietes = Section(SectionProprietes);
    const cSection pistes = Section(SectionPistes);
    QGridLayout* corps = new QGridLayout;
    QLineEdit* Name = Creer<QLineEdit>("Name");
    cBoiteCouleur* Couleur = Creer<cBoiteCouleur>("Couleur");
};

// Does not override Reglages(), so the tuning, fret and capo values of a drum track pass through
// untouched.
class TFPisteProprietesBat : public cDialoguePiste {
public:
    TFPisteProprietesBat(QWidget* parent, const cTextes& textes, const TReglagesPiste& initiaux,
                         const TApercuPiste& apercu)
        : cDialoguePiste(parent, textes, "TFPisteProprietesBat", initiaux, apercu)
    {
        Terminer();
    }
};

class TFPisteProprietes : public cDialoguePiste {
public:
    TFPisteProprietes(QWidget* parent, const cTextes& textes, const TReglagesPiste& initiaux,
                      const TApercuPiste& apercu)
        : cDialoguePiste(parent, textes, "TFPisteProprietes", initiaux, apercu)
    {
        PlacerAccordage();
        PlacerManche();
        Terminer();
        AererTitres({LabAccordage});

        // The values go in before the signals are connected, so filling the dialog runs none of
        // the slots below. NbCordes is not set here: AfficherAccordage takes it from the editor.
        NbFrets->DefinirValeur(initiaux.NbFrettes);
        Capo->DefinirValeur(initiaux.Capo);
        DouzeStrings->setChecked(initiaux.DouzeCordes);
        Banjo5Cordes->setChecked(initiaux.Banjo);
        LabAccordage->Definir(initiaux.NbCordes, initiaux.Accordage);
        AfficherAccordage();

        // `activated` is sent for a choice by the user and not for setCurrentIndex, so
        // AfficherAccordage can move the list without applying a preset again.
        connect(ModeleList, &QComboBox::activated, this, &TFPisteProprietes::AppliquerModele);
        connect(NbCordes, &cChampNumerique::Change, this, &TFPisteProprietes::NbCordesChange);
        connect(LabAccordage, &cEditeurAccordage::Change, this, &TFPisteProprietes::AfficherAccordage);
        connect(LabAccordage, &cEditeurAccordage::Jouer, this, &TFPisteProprietes::Jouer);
        connect(LabAccordage, &cEditeurAccordage::Arreter, this, [this] { this->apercu.Arreter(); });
        // `finished` comes on acceptance and on cancelling alike, so a listen toggle left down is
        // released and the preview told to stop.
        connect(this, &QDialog::finished, LabAccordage, &cEditeurAccordage::ArreterEcoute);
    }

    TReglagesPiste Reglages() const override
    {
        TReglagesPiste reglages = cDialoguePiste::Reglages();
        reglages.NbCordes = LabAccordage->NbCordes();
        // Replaces just the entries of the strings in use; those past NbCordes keep their initial
        // values.
        std::copy_n(LabAccordage->Accordage().begin(), reglages.NbCordes, reglages.Accordage.begin());
        reglages.NbFrettes = NbFrets->Valeur().value_or(initiaux.NbFrettes);
        reglages.Capo = Capo->Valeur().value_or(initiaux.Capo);
        reglages.DouzeCordes = DouzeStrings->isChecked();
        reglages.Banjo = Banjo5Cordes->isChecked();
        return reglages;
    }

private:
    /// A spin field that only its buttons and keys change.
    cChampNumerique* CreerCompteur(const char* nom, int min, int max)
    {
        auto* champ = Creer<cChampNumerique>(nom, min, max, 2);
        champ->Saisie()->setReadOnly(true);
        return champ;
    }

    void PlacerAccordage()
    {
        // Items follow the order of Accordages, which lets AppliquerModele and AfficherAccordage
        // use a list rank as a table index.
        for (const TAccordage& modele : Accordages)
            ModeleList->addItem(platform::fromWindows1252(modele.Nom));
        ModeleList->setMaxVisibleItems(12);
        ModeleList->setStyleSheet("combobox-popup: 0"); // or some styles would show the whole list
        corps->addWidget(Etiquette("Lab_Biblio", proprietes[10]), 1, 0);
        corps->addWidget(ModeleList, 1, 1);
        corps->addWidget(Etiquette("LabNbCordes", proprietes[11]), 1, 2);
        corps->addWidget(NbCordes, 1, 3, Qt::AlignLeft);
        // A column span of -1 reaches the right edge of the grid, so the editor lies under all
        // four columns.
        corps->addWidget(LabAccordage, 2, 0, 1, -1);
    }

    void PlacerManche()
    {
        NbFrets->BornerAuClic();
        Capo->BornerAuClic();
        auto* manche = new QGridLayout;
        manche->setColumnStretch(2, 1);
        manche->addWidget(Etiquette("Lab_NbFrets", proprietes[13]), 0, 0);
        manche->addWidget(NbFrets, 0, 1);
        manche->addWidget(Etiquette("Lab_Capo", "Capo"), 1, 0);
        manche->addWidget(Capo, 1, 1);
        manche->addWidget(DouzeStrings, 0, 3);
        manche->addWidget(Banjo5Cordes, 1, 3);
        corps->addLayout(manche, 3, 0, 1, -1);
    }

    /// Brings the preset list, the string count and the two boxes into line with the strings.
    void AfficherAccordage()
    {
        const int nombre = LabAccordage->NbCordes();
        // The counts are compared first, so a preset whose first strings happen to agree but which
        // has more or fewer of them does not match. If two presets were equal, the first would be
        // shown.
        const auto* modele = std::ranges::find_if(Accordages, [&](const TAccordage& candidat) {
            return candidat.NbCordes == nombre && std::equal(candidat.Cordes.begin(), candidat.Cordes.begin() + nombre,
                                                             LabAccordage->Accordage().begin());
        });
        // -1 leaves the list with no preset selected, as when the user has tuned a string away
        // from all of them.
        ModeleList->setCurrentIndex(modele == std::end(Accordages) ? -1 : static_cast<int>(modele - Accordages));
        NbCordes->DefinirValeur(nombre);
        // This only enables or disables the boxes. Clearing a tick that no longer applies is left
        // to Accorder.
        DouzeStrings->setEnabled(nombre == CordesGuitare);
        Banjo5Cordes->setEnabled(nombre == CordesBanjo);
    }

    // Common path of a preset and of a new string count. Definir does not emit Change, hence the
    // explicit AfficherAccordage at the end. The twelve-string tick survives a move between two
    // six-string tunings, while the banjo tick is set anew each time.
    void Accorder(int nombre, const TNotesCordes& notes, bool banjo)
    {
        LabAccordage->Definir(nombre, notes);
        Banjo5Cordes->setChecked(banjo);
        if (nombre != CordesGuitare)
            DouzeStrings->setChecked(false);
        AfficherAccordage();
    }

    // A banjo is recognised by its name in the list, in upper or lower case, so renaming a preset
    // can change the state of Banjo5Cordes.
    void AppliquerModele(int rang)
    {
        const TAccordage& modele = Accordages[rang];
        Accorder(modele.NbCordes, modele.Cordes, ModeleList->itemText(rang).contains("banjo", Qt::CaseInsensitive));
    }

    /// Four or five strings make a bass, six or seven a guitar.
    void NbCordesChange()
    {
        // Highest string first, and the count decides how many are used: four strings take 43, 38,
        // 33, 28 and a fifth adds 23; six take 64 down to 40 and a seventh adds 35.
        constexpr TNotesCordes Basse{{43, 38, 33, 28, 23}};
        constexpr TNotesCordes Guitare{{64, 59, 55, 50, 45, 40, 35}};
        const int nombre = NbCordes->Valeur().value_or(CordesGuitare);
        // The field already agrees with the editor, as it does once AfficherAccordage has written
        // the count there. Going on would replace the user's tuning with a default one.
        if (nombre == LabAccordage->NbCordes())
            return;
        const bool basse = nombre < CordesGuitare;
        Accorder(nombre, basse ? Basse : Guitare, false);
        // The colour follows the new count, even from six strings to seven, and replaces one
        // picked earlier. The preview is then told explicitly.
        Couleur->DefinirCouleur(basse ? CouleurJaune : CouleurRouge);
        apercu.Colorer(Couleur->Couleur());
    }

    // The editor sends open strings and the capo is added here, on a copy: note 40 with the capo
    // at 3 sounds as 43. The cap matters at the top, where 119 with the capo at 12 would give 131,
    // above the MIDI range.
    void Jouer(std::vector<int> hauteurs) const
    {
        for (int& hauteur : hauteurs)
            hauteur = std::min(hauteur + Capo->Valeur().value_or(0), MaxValeurMidi);
        apercu.Jouer(hauteurs);
    }

    QComboBox* ModeleList = Creer<QComboBox>("ModeleList");
    cChampNumerique* NbCordes = CreerCompteur("NbCordes", MinCordes, MaxCordes);
    cEditeurAccordage* LabAccordage = Creer<cEditeurAccordage>("LabAccordage", proprietes[12]);
    cChampNumerique* NbFrets = CreerCompteur("NbFrets", MinFrettes, MaxFrette);
    cChampNumerique* Capo = CreerCompteur("Capo", 0, MaxCapo);
    QCheckBox* DouzeStrings = Creer<QCheckBox>("DouzeStrings", proprietes[17]);
    QCheckBox* Banjo5Cordes = Creer<QCheckBox>("Banjo5Cordes", pistes[11]);
};

// Batterie is read once, from the settings received; no control changes it. Deleting through the
// base pointer works because QObject has a virtual destructor.
std::unique_ptr<cDialoguePiste> CreerDialogue(QWidget* parent, const cTextes& textes, const TReglagesPiste& reglages,
                                              const TApercuPiste& apercu)
{
    if (reglages.Batterie)
        return std::make_unique<TFPisteProprietesBat>(parent, textes, reglages, apercu);
    return std::make_unique<TFPisteProprietes>(parent, textes, reglages, apercu);
}

} // namespace

// The settings are read before `dialogue` is destroyed at the end of the function, and not at all
// after a cancel.
std::optional<TReglagesPiste> DemanderProprietesPiste(QWidget* parent, const cTextes& textes,
                                                      const TReglagesPiste& actuels, const TApercuPiste& apercu)
{
    const auto dialogue = CreerDialogue(parent, textes, actuels, apercu);
    return dialogue->Executer() ? std::optional(dialogue->Reglages()) : std::nullopt;
}

// The result of Executer() is ignored on purpose: however the dialog closes, the track gets what
// its controls hold.
TReglagesPiste DemanderReglagesNouvellePiste(QWidget* parent, const cTextes& textes, const TReglagesPiste& proposes,
                                             const TApercuPiste& apercu)
{
    const auto dialogue = CreerDialogue(parent, textes, proposes, apercu);
    dialogue->InterdireAnnulation();
    dialogue->Executer();
    return dialogue->Reglages();
}

bool ConfirmerReaccordage(QWidget* parent, const cTextes& textes)
{
    return Confirmer(parent, textes, cLectureTextes(textes).Section(SectionPistes)[12], TReponse::Non);
}
