/*
 * Builds the About box in code and runs it until it is closed. The constructor stacks a heading, a
 * credits panel and the OK button inside a bordered frame, each part coming from a helper that
 * returns it ready to be inserted. Product name, version and address come from shared constants,
 * while some labels are read from the translated texts.
 */
#include "shell/online/DlgApropos.h"

#include "Adresses.h"
#include "settings/uVersion.h"
#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QDate>
#include <QFormLayout>

namespace {

// Each pair becomes one row of the credits, in this order. These texts are not translated.
constexpr std::pair<const char*, const char*> Credits[] = {
    {"Program :", "The Fretwright developers"},
    {"Pictures and sounds :", "The Fretwright developers"},
    {"User interface :", "Qt"},
    {"Fonts :", "Liberation"},
    {"Sound font :", "TimGM6mb"},
};

// The dialog lives for a single showing and keeps no state beyond its widgets.
class TFApropos : public cDialogue {
public:
    TFApropos(QWidget* parent, const cTextes& textes) : cDialogue(parent, textes, "TFApropos")
    {
        // Without a window frame there is no title bar to close the box with, and the border is
        // drawn by the panel below. The title is still set for the places where the system lists
        // windows.
        setWindowFlag(Qt::FramelessWindowHint);
        setWindowTitle(NomProduit);
        BT_OK = BoutonAccepter("BT_OK", Commun[TexteOK]);

        auto* cadre = Creer<QFrame>("Panel3");
        cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
        auto* corps = new QVBoxLayout(cadre);
        corps->setContentsMargins(14, 14, 14, 12);
        corps->setSpacing(10);
        corps->addLayout(CreerEntete());
        // The stretch of 1 gives the credits all the spare height, and the button keeps its own.
        corps->addWidget(CreerCredits(), 1);
        corps->addWidget(BT_OK, 0, Qt::AlignHCenter);

        auto* ensemble = new QVBoxLayout(this);
        // Zero margins put the frame's line right on the edge of the window.
        ensemble->setContentsMargins({});
        ensemble->addWidget(cadre);
        // The size is a minimum in each direction: a hint of 350 by 400 gives 350 by 438. It comes
        // after the layouts, since the hint depends on them.
        resize(QSize(326, 438).expandedTo(sizeHint()));
        Raccourcis({BT_OK});
        PremierFocus(BT_OK);
    }

private:
    QLabel* Image(const char* nom, const char* icone, int taille)
    {
        auto* image = Creer<QLabel>(nom);
        image->setPixmap(Icone(icone).pixmap(taille));
        return image;
    }

    QLayout* CreerEntete()
    {
        const cSection section = Section("GENE_000");
        // The version date is stored year first: 20240315 is shown as 03/15/2024.
        const QString date = QDate::fromString(DateVersion, "yyyyMMdd").toString("MM/dd/yyyy");

        auto* nom = Etiquette("Label1", NomProduit);
        // A copy of the dialog's font is enlarged, so the other labels keep their size.
        QFont grande = font();
        grande.setPointSize(22);
        grande.setBold(true);
        nom->setFont(grande);

        auto* lien = Creer<QLabel>("URLLabel", QString("<a href=\"%1\">%1</a>").arg(AdresseAccueil));
        // Without this a click would just emit a signal, and no browser would open.
        lien->setOpenExternalLinks(true);

        auto* lignes = new QVBoxLayout;
        lignes->setSpacing(2);
        lignes->addWidget(nom);
        lignes->addWidget(Etiquette("Version", section[1] + " " + VersionCourte));
        lignes->addWidget(Etiquette("SousVersion", QString(VersionComplete) + " (" + date + ")"));
        lignes->addWidget(Etiquette("Notice", "© The Fretwright developers"));
        lignes->addWidget(Etiquette("Droits", section[2]));
        lignes->addWidget(lien);

        auto* entete = new QHBoxLayout;
        entete->addLayout(lignes, 1);
        entete->addWidget(Image("Image2", "Logo", 64), 0, Qt::AlignTop);
        return entete;
    }

    QWidget* CreerCredits()
    {
        auto* lignes = new QFormLayout;
        lignes->setLabelAlignment(Qt::AlignRight);
        lignes->setVerticalSpacing(3);
        // The labels are created without a parent. They get the panel as parent when this layout
        // is added to its column below, and are then deleted with it.
        for (const auto& [role, nom] : Credits)
            lignes->addRow(role, new QLabel(nom));
        auto* traducteur = Etiquette("PatcheAuteur", Textes.AuteurPatch());
        // The translator's text has no fixed length, so it wraps instead of widening the box.
        traducteur->setWordWrap(true);
        lignes->addRow("Translation :", traducteur);

        auto* midi = Etiquette("CreditMidi", "MIDI ports by RtMidi,\nsynthesiser by FluidSynth and SDL");
        midi->setAlignment(Qt::AlignCenter);

        auto* panneau = Creer<QFrame>("ScrollBoxThanks");
        panneau->setFrameShape(QFrame::StyledPanel);
        panneau->setBackgroundRole(QPalette::Base);
        // Setting the role alone paints nothing on a child widget. The automatic fill makes the
        // Base colour visible.
        panneau->setAutoFillBackground(true);
        auto* colonne = new QVBoxLayout(panneau);
        colonne->setSpacing(10);
        colonne->addWidget(Image("Image1", "Track_Properties", 56), 1, Qt::AlignCenter);
        colonne->addLayout(lignes);
        colonne->addWidget(midi);
        return panneau;
    }
};

} // namespace

void AfficherApropos(QWidget* parent, const cTextes& textes)
{
    // The temporary dialog exists until Executer() returns, then goes with all its children.
    TFApropos(parent, textes).Executer();
}
