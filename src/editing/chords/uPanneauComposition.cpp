/*
 * Turns the dialog's lists and boxes into a chord formula, and shows the formula back once
 * corrected. A change of a name part goes from the raw controls through `Formule` and
 * `CalculerNotesAccord` into `notes`, the corrected state that names, tones and searches are
 * derived from. Omissions, bass and spelling live only in their controls. The connections use
 * signals that fire on user actions, so the program can set the controls without setting off a
 * loop. The inversion is derived from the bass and the kept tones, and has to be refreshed
 * whenever either changes.
 */
#include "editing/chords/uPanneauComposition.h"

#include "editing/chords/uListeChoix.h"
#include "platform/Text.h"
#include "settings/uTextes.h"
#include "widgets/uControles.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace {

// Both counts take the named value as the last of its enumeration, numbered from 0. A value added
// after it would get no line.
constexpr int NbExtensions = static_cast<int>(TExtension::Treize) + 1;
constexpr int NbAlterations = static_cast<int>(TAlteration::Diese) + 1;

/// The texts of the first `nombre` values of an enumeration.
template <class TValeur, class TTexte>
QStringList Libelles(int nombre, TTexte texte)
{
    QStringList libelles;
    // Line n holds the value n; `Formule` and `Montrer` cast between the two, so the order can't
    // change.
    for (int valeur = 0; valeur < nombre; ++valeur)
        libelles << platform::fromWindows1252(texte(static_cast<TValeur>(valeur)));
    return libelles;
}

QStringList Alterations(TDegre degre)
{
    return Libelles<TAlteration>(NbAlterations,
                                 [degre](TAlteration alteration) { return TexteAlteration(alteration, degre); });
}

/// Gives the list the size that shows all of it.
cListeChoix* CreerListe(const char* nom, const QStringList& lignes)
{
    auto* liste = new cListeChoix(nom);
    liste->Remplir(lignes);
    // The sample sets a least width. It matters for the root list, whose note names are written
    // only later and aren't measured here.
    int largeur = liste->fontMetrics().horizontalAdvance("/11+");
    for (const QString& ligne : lignes)
        largeur = std::max(largeur, liste->fontMetrics().horizontalAdvance(ligne));
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list must be filled by now, since the height comes from its line count. All lines fit,
    // so the scroll bar can go.
    liste->setFixedHeight(liste->HauteurPour(liste->count()));
    liste->setMinimumWidth(largeur + 24);
    liste->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return liste;
}

template <class T>
void Montrer(cListeChoix* liste, T valeur, bool permise)
{
    liste->Choisir(static_cast<int>(valeur));
    liste->setEnabled(permise);
}

} // namespace

// The root list gets a blank line for each pitch class, filled by `MajNomsNotes`, then the user
// chord's line. The line number is used as the root itself, so that last line has to fall on
// `AccordPerso`.
cPanneauComposition::cPanneauComposition(const cTextes& textes, const cSection& section)
    : BT_Diese(CreerBoutonOrthographe("BT_Diese", "Accord_Diese")),
      BT_Bemol(CreerBoutonOrthographe("BT_Bemol", "Accord_Bemol")),
      Fondamentale(CreerListe("Fondamentale", QStringList(NbClassesHauteur) << textes.Traduire("Accord-Perso"))),
      Typ(CreerOption("Typ", Libelles<TTypeAccord>(NbTypesAccord, TexteType))),
      NeufOnzeTreize(CreerOption("NeufOnzeTreize", Libelles<TExtension>(NbExtensions, TexteExtension))),
      DimAug(CreerOption("DimAug", Libelles<TAlteration>(NbAlterations, qOverload<TAlteration>(TexteAlteration)))),
      Quinte(CreerOption("Quinte", Alterations(Degre5))), Neuf(CreerOption("Neuf", Alterations(Degre9))),
      Onze(CreerOption("Onze", Alterations(Degre11))), Add(Creer<QCheckBox>("Add", "add")),
      LabOmissions(CreerEtiquette("LabOmissions", section[7])), Basse(Creer<QComboBox>("Basse")),
      Renversement(Creer<QComboBox>("Renversement"))
{
    auto* ensemble = new QVBoxLayout(this);
    ensemble->setContentsMargins({});
    ensemble->addLayout(DisposerListes());
    ensemble->addLayout(CreerDegres());
    ensemble->addLayout(DisposerBasse(section));

    // Emits `Compose` directly, because `ChoisirFondamentale` has already refreshed the inversion.
    connect(Fondamentale, &cListeChoix::Choisi, this, [this](int fondamentale) {
        ChoisirFondamentale(fondamentale);
        emit Compose();
    });
    // `clicked` and `activated` come from the user alone, unlike the signals for a changed state
    // or index.
    connect(Add, &QCheckBox::clicked, this, &cPanneauComposition::TypClick);
    connect(Basse, &QComboBox::activated, this, &cPanneauComposition::Annoncer);
    connect(Renversement, &QComboBox::activated, this, &cPanneauComposition::RenversementChange);
    // Comes last: it writes to the degree columns and bass lines that the three layout methods
    // have just created.
    Charger({});
}

cListeChoix* cPanneauComposition::CreerOption(const char* nom, const QStringList& textes)
{
    cListeChoix* liste = CreerListe(nom, textes);
    connect(liste, &cListeChoix::Choisi, this, &cPanneauComposition::TypClick);
    return liste;
}

QToolButton* cPanneauComposition::CreerBoutonOrthographe(const char* nom, const char* icone)
{
    // Auto-exclusive buttons exclude each other only under the same parent, hence `this`.
    auto* bouton = Creer<QToolButton>(nom, this);
    bouton->setIcon(Icone(icone));
    bouton->setCheckable(true);
    bouton->setAutoExclusive(true);
    bouton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A new spelling changes names but no tone, so the formula isn't computed again and `Compose`
    // isn't emitted.
    connect(bouton, &QToolButton::clicked, this, [this] {
        MajNomsNotes();
        emit OrthographeChangee();
    });
    return bouton;
}

QLayout* cPanneauComposition::DisposerListes()
{
    auto* orthographe = new QHBoxLayout;
    orthographe->setSpacing(2);
    orthographe->addWidget(BT_Diese);
    orthographe->addWidget(BT_Bemol);

    auto* listes = new QGridLayout;
    listes->addLayout(orthographe, 0, 0);
    listes->addWidget(Add, 0, 2);
    // In the order in which the parts are written in a name.
    const QList<QWidget*> colonnes[] = {{Fondamentale}, {Typ}, {NeufOnzeTreize, DimAug}, {Quinte, Neuf, Onze}};
    int rang = 0;
    for (const QList<QWidget*>& contenu : colonnes) {
        auto* colonne = new QVBoxLayout;
        for (QWidget* liste : contenu)
            colonne->addWidget(liste);
        colonne->addStretch();
        listes->addLayout(colonne, 1, rang);
        listes->setColumnStretch(rang++, 1);
    }
    return listes;
}

QLayout* cPanneauComposition::CreerDegres()
{
    auto* grille = new QGridLayout;
    grille->setVerticalSpacing(1);
    // Each degree fills one column: number, box and note name in rows 0 to 2. The warning goes
    // across row 3.
    for (int degre = Degre1; degre <= Degre13; ++degre) {
        const QString numero = QString::number(NumeroDegre(degre));
        degres[degre] = {CreerEtiquette("Lab" + numero), Creer<QCheckBox>("C" + numero),
                         CreerEtiquette("Note" + numero)};
        int rangee = 0;
        for (QWidget* controle : QList<QWidget*>{degres[degre].Numero, degres[degre].Case, degres[degre].Note})
            grille->addWidget(controle, rangee++, degre - 1, Qt::AlignHCenter);
        grille->setColumnStretch(degre - 1, 1);
        // Leaving a degree out doesn't touch the formula, so this skips `TypClick`, which would
        // tick all the boxes again.
        connect(degres[degre].Case, &QCheckBox::clicked, this, &cPanneauComposition::Annoncer);
    }

    QPalette alerte = LabOmissions->palette();
    alerte.setColor(QPalette::WindowText, QColor(0xD9, 0x48, 0x2B));
    LabOmissions->setPalette(alerte);
    QSizePolicy garderLaPlace = LabOmissions->sizePolicy();
    // The hidden warning keeps its room, so the dialog doesn't jump when it appears.
    garderLaPlace.setRetainSizeWhenHidden(true);
    LabOmissions->setSizePolicy(garderLaPlace);
    grille->addWidget(LabOmissions, 3, 0, 1, NbDegres, Qt::AlignHCenter);
    return grille;
}

QLayout* cPanneauComposition::DisposerBasse(const cSection& section)
{
    // Blank lines again, one per pitch class, so that the line number is the bass note.
    // `MajNomsNotes` writes the names.
    Basse->addItems(QStringList(NbClassesHauteur));
    Basse->setMaxVisibleItems(NbClassesHauteur);
    Renversement->addItem("Root");
    // One line per string of the diagram, the root position included, since no more tones than
    // that can sound together.
    for (int renversement = 1; renversement < NbCordesDiagramme; ++renversement)
        Renversement->addItem(QString("Inversion #%1").arg(renversement));

    auto* formulaire = new QFormLayout;
    formulaire->addRow(CreerEtiquette("Lab_Basse", section[6]), Basse);
    formulaire->addRow(CreerEtiquette("Lab_Renversement", section[5]), Renversement);
    return formulaire;
}

bool cPanneauComposition::Diese() const
{
    return BT_Diese->isChecked();
}

// Reads the controls as they stand, disabled ones too, so the parts may not fit together until
// `CalculerNotesAccord` corrects them. Use `notes.Formule` for the corrected formula. Each list
// needs a chosen line, or the cast would turn -1 into a value.
TFormuleAccord cPanneauComposition::Formule() const
{
    const auto alteration = [](const cListeChoix* liste) { return static_cast<TAlteration>(liste->Choix()); };
    return {.Fondamentale = Fondamentale->Choix(),
            .TypeAccord = static_cast<TTypeAccord>(Typ->Choix()),
            .Extension = static_cast<TExtension>(NeufOnzeTreize->Choix()),
            .Add = Add->isChecked(),
            .AltExtension = alteration(DimAug),
            .AltQuinte = alteration(Quinte),
            .AltNeuf = alteration(Neuf),
            .AltOnze = alteration(Onze)};
}

// A degree that the chord lacks has an unticked box, and so counts as omitted too.
TOmissions cPanneauComposition::Omis() const
{
    TOmissions omis;
    for (int degre = Degre1; degre <= Degre13; ++degre)
        omis[degre] = !degres[degre].Case->isChecked();
    return omis;
}

void cPanneauComposition::EcrireDans(TDiagrammeAccord& diagramme) const
{
    notes.Formule.EcrireDans(diagramme);
    diagramme.Basse = Basse->currentIndex();
    diagramme.Omis = Omis();
    diagramme.Diese = Diese();
}

// An inversion box with no line (-1) tells the name builder that the bass isn't one of the listed
// tones. `MajRenversement` must therefore have run since the last change.
std::string cPanneauComposition::Nom(bool alwaysAddBass) const
{
    return ConstruireNomAccord(notes.Formule, Basse->currentIndex(), Renversement->currentIndex() < 0,
                               {Diese(), alwaysAddBass});
}

TDemandeDiagrammes cPanneauComposition::Demande(TNiveauRecherche niveau) const
{
    // `TTypeAccord::Quinte` is a type of chord, not the `Quinte` list, which holds the alteration
    // of the fifth.
    return {Gardees(), Basse->currentIndex(), notes.Formule.TypeAccord == TTypeAccord::Quinte, niveau};
}

// The order counts. The spelling comes first because the note names depend on it, the formula next
// because `EstPerso` reads the new `notes`, and the inversion last because it needs both the boxes
// and the bass.
void cPanneauComposition::Charger(const TDiagrammeAccord& diagramme)
{
    (diagramme.Diese ? BT_Diese : BT_Bemol)->setChecked(true);
    CalculerNotesAccord(TFormuleAccord::De(diagramme), diagramme.Omis);
    Basse->setCurrentIndex(EstPerso() ? SansBasse : diagramme.Basse);
    MajRenversement();
}

// Keeps the other name parts but brings back every omitted degree, as no omissions are passed on.
// Emits nothing itself.
void cPanneauComposition::ChoisirFondamentale(int fondamentale)
{
    TFormuleAccord formule = notes.Formule;
    formule.Fondamentale = fondamentale;
    CalculerNotesAccord(formule);
    Basse->setCurrentIndex(EstPerso() ? SansBasse : fondamentale);
    MajRenversement();
}

void cPanneauComposition::CalculerNotesAccord(const TFormuleAccord& formule, const TOmissions& omis)
{
    // The leading `::` calls the free function; without it the method would call itself.
    notes = ::CalculerNotesAccord(formule);
    // These names refer to the parts of `notes`, not to copies.
    const auto& [corrigee, permises, hauteurs] = notes;
    // From here the corrected values replace what the user had set, so a part that doesn't fit the
    // others visibly changes.
    Fondamentale->Choisir(corrigee.Fondamentale);
    Montrer(Typ, corrigee.TypeAccord, !EstPerso());
    Montrer(NeufOnzeTreize, corrigee.Extension, permises.Extension);
    Montrer(DimAug, corrigee.AltExtension, permises.AltExtension);
    Montrer(Quinte, corrigee.AltQuinte, permises.AltQuinte);
    Montrer(Neuf, corrigee.AltNeuf, permises.AltNeuf);
    Montrer(Onze, corrigee.AltOnze, permises.AltOnze);
    Add->setChecked(corrigee.Add);
    Add->setEnabled(permises.Add);
    Basse->setEnabled(!EstPerso());
    Renversement->setEnabled(!EstPerso());

    for (int degre = Degre1; degre <= Degre13; ++degre) {
        const bool present = hauteurs[degre] != SansDegre;
        degres[degre].Numero->setText(QString::number(NumeroDegre(degre, corrigee.TypeAccord)) + "'");
        degres[degre].Numero->setEnabled(present);
        degres[degre].Case->setEnabled(present);
        // Both conditions matter: an absent degree stays unticked even when `omis` doesn't mention
        // it.
        degres[degre].Case->setChecked(present && !omis[degre]);
    }
    // Needs the new degrees in `notes`, so it can't come earlier.
    MajNomsNotes();
}

void cPanneauComposition::MajNomsNotes()
{
    const auto nom = [this](int hauteur) { return platform::fromWindows1252(NomNote(hauteur, Diese())); };
    // Stops before the root list's last line, whose text isn't a note. Changing the texts leaves
    // the chosen lines as they are.
    for (int classe = 0; classe < NbClassesHauteur; ++classe) {
        Fondamentale->item(classe)->setText(nom(classe));
        Basse->setItemText(classe, nom(classe));
    }
    for (int degre = Degre1; degre <= Degre13; ++degre)
        degres[degre].Note->setText(nom(notes.Degres[degre]));
}

void cPanneauComposition::MajRenversement()
{
    const std::vector<int> gardees = Gardees();
    const auto basse = std::ranges::find(gardees, Basse->currentIndex());
    // A seventh tone has no line in the list, which then shows none.
    Renversement->setCurrentIndex(basse == gardees.end() ? -1 : static_cast<int>(basse - gardees.begin()));
    // With more tones than the diagram has strings, some can't be played, and the warning shows.
    LabOmissions->setVisible(gardees.size() > NbCordesDiagramme);
}

// Changing a name part ticks every degree of the new chord again. The bass stays, even if it's no
// longer one of the tones; the inversion then shows no line.
void cPanneauComposition::TypClick()
{
    CalculerNotesAccord(Formule());
    Annoncer();
}

void cPanneauComposition::RenversementChange(int renversement)
{
    if (const std::vector<int> gardees = Gardees(); !gardees.empty())
        Basse->setCurrentIndex(
            gardees[renversement < std::ssize(gardees) ? static_cast<std::size_t>(renversement) : 0]);
    Annoncer();
}

void cPanneauComposition::Annoncer()
{
    // Before the signal, since a receiver that asks for `Nom` gets a result that depends on the
    // inversion box.
    MajRenversement();
    emit Compose();
}
