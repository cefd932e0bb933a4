/*
 * Edits the bend of one note by combining a model shape, an amount from a list and a curve the
 * user can redraw by clicking. Choosing a model or an amount goes through `ChoisirModele`, which
 * lays a fresh curve in the drawing, while clicks in the drawing change its points alone. `Bend`
 * gathers the type, the amount and the points whenever the result is played or returned. `Charger`
 * sets all three from the note before the list is connected.
 */
#include "editing/effects/DlgEffetBend.h"

#include "editing/effects/uCourbeBend.h"
#include "score/model/uArrondi.h"
#include "score/model/uDuree.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QToolButton>

namespace {

/// A model's picture bears its name.
struct TModele {
    TTypeBend Type;
    const char* Nom;
    const char* Libelle;
};

constexpr TModele Modeles[] = {
    {TTypeBend::Bend, "Model_Bend", "Bend"},
    {TTypeBend::BendRelease, "Model_BendRelease", "Bend/Release"},
    {TTypeBend::BendReleaseBend, "Model_BendReleaseBend", "Bend/Release/Bend"},
    {TTypeBend::PreBend, "Model_PreBend", "PreBend"},
    {TTypeBend::PreBendRelease, "Model_PreBendRelease", "PreBend/Release"},
};

/// In tones, from `MaxValeurBend` down by quarter tones.
constexpr const char* Amplitudes[] = {"3", "2 ¾", "2 ½", "2 ¼", "2", "1¾", "1 ½", "1 ¼", "Full", "¾", "½", "¼"};
// Sizes the list and converts between rows and quarter tones, so `Amplitudes` must keep one entry
// for each quarter tone from `MaxValeurBend` down to one.
constexpr int NbAmplitudes = std::size(Amplitudes);

class TFEffetBend : public cDialogue {
public:
    TFEffetBend(QWidget* parent, const cTextes& textes, const TNoteABend& note)
        : cDialogue(parent, textes, "TFEffetBend"), note(note)
    {
        setWindowTitle(section[1]);
        auto* corps = new QVBoxLayout;
        corps->addWidget(Etiquette("LibType", section[3]));
        corps->addLayout(CreerModeles());
        corps->addSpacing(8);
        corps->addWidget(Etiquette("LibClic", section[4]));
        corps->addLayout(CreerDessin());

        auto* BT_Play = Bouton("BT_Play", section[2]);
        BT_Play->setIcon(Icone("Ecouter"));
        connect(BT_Play, &QPushButton::clicked, this, &TFEffetBend::Jouer);
        auto* BT_clear = Bouton("BT_clear", Commun[TexteEffacer]);
        // Clearing leaves the dialog open with no model and no points. Accepting it afterwards
        // returns a bend of type `Aucun`, which is how the caller learns that the bend is to come
        // off.
        connect(BT_clear, &QPushButton::clicked, this, [this] { ChoisirModele(TTypeBend::Aucun); });
        BT_OK = BoutonAccepter("BT_OK", Commun[TexteOK]);
        BT_Annuler = BoutonAnnuler("BT_Annuler", Commun[TexteAnnuler]);
        Disposer(corps, TAide::Bend, {BT_OK, BT_Annuler}, {BT_Play, BT_clear});
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        Raccourcis({BT_OK, BT_Annuler, BT_clear, BT_Play});
        PremierFocus(ValueList);

        // A note without a bend is offered a simple one of a full tone. The list is connected only
        // afterwards, so setting its row in `Charger` does not call `ChoisirModele` while
        // `TypeBend` is still `Aucun`.
        Charger(note.Bend.value_or(cEffet_Bend::Simple(UnTon)));
        const auto changerAmplitude = [this] { ChoisirModele(TypeBend); };
        connect(ValueList, &QListWidget::currentRowChanged, this, changerAmplitude);
        // Clicking the row that is already current emits no `currentRowChanged`. This second
        // connection lets such a click restore the model's curve after it was edited by hand.
        connect(ValueList, &QListWidget::itemClicked, this, changerAmplitude);
    }

    std::optional<cEffet_Bend> Demander() { return Executer() ? std::optional(Bend()) : std::nullopt; }

private:
    QLayout* CreerModeles()
    {
        auto* rangee = new QHBoxLayout;
        for (const TModele& modele : Modeles) {
            auto* bouton = Creer<QToolButton>(modele.Nom);
            bouton->setText(modele.Libelle);
            bouton->setIcon(Icone(modele.Nom));
            bouton->setIconSize({32, 32});
            bouton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            bouton->setCheckable(true);
            bouton->setMinimumWidth(64);
            // A second click on the pressed model releases it and so chooses `Aucun`. `clicked` is
            // not emitted by `setChecked`, so the updates in `ChoisirModele` do not come back
            // here.
            connect(bouton, &QToolButton::clicked, this,
                    [this, type = modele.Type](bool enfonce) { ChoisirModele(enfonce ? type : TTypeBend::Aucun); });
            rangee->addWidget(bouton);
            boutonsModeles[modele.Type] = bouton;
        }
        return rangee;
    }

    QLayout* CreerDessin()
    {
        for (const char* amplitude : Amplitudes)
            ValueList->addItem(amplitude);
        // The height shows all the rows without scrolling. The items must be in the list first,
        // since the row height is taken from row 0.
        ValueList->setFixedSize(80, NbAmplitudes * ValueList->sizeHintForRow(0) + 2 * ValueList->frameWidth());
        // `Longueur` is a double, so the division keeps the fraction: half a quarter note reads
        // 0.500, written with the user's separator.
        const QString noires = QLocale().toString(note.Longueur / TicksParNoire, 'f', 3);

        auto* dessin = new QVBoxLayout;
        dessin->addStretch();
        dessin->addWidget(PaintBox_Dessin);
        dessin->addWidget(Etiquette("LibNoteDuration", section[5] + ' ' + noires));
        dessin->addStretch();
        auto* rangee = new QHBoxLayout;
        rangee->addStretch();
        rangee->addWidget(ValueList);
        rangee->addSpacing(8);
        rangee->addLayout(dessin);
        rangee->addStretch();
        return rangee;
    }

    void Charger(const cEffet_Bend& bend)
    {
        // Finds the nearest row for the stored amount. Four quarter tones give row 12 - 4 = 8,
        // which is "Full"; amounts outside the list go to its nearest end.
        const int quarts = std::clamp(Arrondir(static_cast<double>(bend.Valeur) / QuartDeTon), 1, NbAmplitudes);
        ValueList->setCurrentRow(NbAmplitudes - quarts);
        ChoisirModele(bend.Type == TTypeBend::Aucun ? TTypeBend::Bend : bend.Type);
        if (bend.Type != TTypeBend::Aucun && !bend.Points.empty()) {
            // `ChoisirModele` has just replaced the amount by the row's rounded one and the curve
            // by the model's. Both are put back, so a bend opened and accepted untouched keeps its
            // own values.
            Amplitude = bend.Valeur;
            PaintBox_Dessin->DefinirPoints(bend.Points);
        }
    }

    /// Lays the model's curve down at the list's amount, in place of whatever was drawn.
    void ChoisirModele(TTypeBend type)
    {
        TypeBend = type;
        // Row 0 is the largest amount and each row below takes off a quarter tone, the reverse of
        // the computation in `Charger`.
        Amplitude = MaxValeurBend - QuartDeTon * ValueList->currentRow();
        for (const auto& [modele, bouton] : boutonsModeles)
            bouton->setChecked(modele == type);
        PaintBox_Dessin->DefinirPoints(ModeleBend(type, Amplitude));
    }

    // The type is that of the last model chosen, even when the points have since been moved by
    // hand.
    cEffet_Bend Bend() const { return {TypeBend, Amplitude, PaintBox_Dessin->Points()}; }

    void Jouer()
    {
        // The warning is only advice: the bend is passed on for playing whatever its height.
        if (note.PortLimite && Bend().ValeurMax() > UnTon)
            MyMsgDlg(this, Textes, Textes.Traduire("Dlg-Attention"), section[6] + ' ' + section[7],
                     TGenreMessage::Avertissement);
        note.Jouer(Bend());
    }

    // Kept by reference, so the caller's note must outlive the dialog.
    const TNoteABend& note;
    const cSection section = Section("DLG300_BEND_000");
    TTypeBend TypeBend = TTypeBend::Aucun;
    int Amplitude = 0;
    std::map<TTypeBend, QToolButton*> boutonsModeles;
    QListWidget* ValueList = Creer<QListWidget>("ValueList");
    cCourbeBend* PaintBox_Dessin = Creer<cCourbeBend>("PaintBox_Dessin");
};

} // namespace

std::optional<cEffet_Bend> DemanderBend(QWidget* parent, const cTextes& textes, const TNoteABend& note)
{
    return TFEffetBend(parent, textes, note).Demander();
}
