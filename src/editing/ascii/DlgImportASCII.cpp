/*
 * Collects a text tablature, pasted or read from a file, with a choice of rhythm, and hands both
 * to `ImporterTablature`. The dialog itself never touches the score: `ImporterASCII` runs it, then
 * calls `avant`, then `Importer`. The rhythm goes into `config` as soon as a list changes, and
 * `Importer` reads it back from there.
 */
#include "editing/ascii/DlgImportASCII.h"

#include "editing/ascii/uDialogueASCII.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "score/files/uImportASCII.h"
#include "settings/uConfig.h"
#include "widgets/DlgFichiers.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uIcones.h"
#include "widgets/uSablier.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

/// By `TRythmeImport`.
constexpr std::optional<TDuree> DureesFixes[] = {std::nullopt, TDuree::Blanche, TDuree::Noire, TDuree::Croche,
                                                 TDuree::DCroche};
constexpr int MaxTirets = 8;

class TFImportASCII : public cDialogueASCII {
public:
    TFImportASCII(QWidget* parent, const cTextes& textes, cConfig& config, cImprimante& imprimante)
        : cDialogueASCII(parent, textes, "TFImportASCII", imprimante), config(config)
    {
        const cSection section = Section("DLG_IMPA_000");
        const cSection suite = Section("DLG300_IMPA_000");
        titreInitial = section[1];
        msgOuvertureImpossible = section[2];
        msgNbLignes = suite[1] + " " + suite[2];
        setWindowTitle(titreInitial);
        // Lets `eventFilter` see Enter before the text box turns it into a new line.
        MemoASCII->installEventFilter(this);

        auto* BT_Ouvrir = Outil("BT_Ouvrir", "Fichier_Ouvrir", section[4]);
        connect(BT_Ouvrir, &QToolButton::clicked, this, &TFImportASCII::OuvrirFichierTexte);
        auto* Lab_ImporterEn = Etiquette("Lab_ImporterEn", section[6], TypeImport);
        auto* Image1 = Creer<QLabel>("Image1");
        Image1->setPixmap(Icone("Duree_Accord_Noire").pixmap(20));
        RemplirListes(section);

        auto* outils = new QHBoxLayout;
        outils->addWidget(BT_Ouvrir);
        outils->addWidget(OutilImprimer(section[5]));
        outils->addStretch();
        for (QWidget* controle :
             QList<QWidget*>{Lab_ImporterEn, TypeImport, Image1, Etiquette("Label1", ":"), NbTirets})
            outils->addWidget(controle);

        auto* InfoImp = Etiquette("InfoImp", section[7]);
        InfoImp->setStyleSheet("color: #2f6fd0; font-style: italic");
        auto* BT_Importer = BoutonAccepter("BT_Importer", section[3]);
        BT_Annuler = BoutonAnnuler("BT_Annuler", Commun[TexteAnnuler]);
        Disposer(AvecMemo(outils), TAide::ImportASCII, {BT_Importer, BT_Annuler}, {InfoImp});
        Raccourcis({BT_Importer, BT_Annuler, Lab_ImporterEn});
        PremierFocus(MemoASCII);
    }

    // To be called once the dialog has closed; its widgets still exist and hold the text. Messages
    // therefore go to the parent window, not to this hidden one.
    void Importer(cPartition& partition)
    {
        const std::string texte = platform::toWindows1252(MemoASCII->toPlainText());
        // `config.NbTirets` is a rank in the list, counted from 0, while the list shows 1 to 8.
        // Picking "3" stores 2, and 3 is passed on here.
        const TRythmeASCII rythme{DureesFixes[static_cast<int>(config.TypeImport)], config.NbTirets + 1};
        switch (ImporterTablature(partition, platform::splitLines(texte), rythme)) {
        case TIssueImportASCII::MauvaisBloc: MsgErreur(parentWidget(), Textes, msgNbLignes); break;
        case TIssueImportASCII::Tronque:
            MyMsgDlg(parentWidget(), Textes, Textes.Traduire("Dlg-Avertissement"),
                     Textes.Traduire("Import-LimiteAtteinte"), TGenreMessage::Avertissement);
            break;
        case TIssueImportASCII::Importe: break;
        }
    }

private:
    // Fills the lists and selects the stored choices before connecting anything. The first item
    // added to an empty list becomes current, and a slot already connected would overwrite
    // `config` with rank 0.
    void RemplirListes(const cSection& section)
    {
        // Texts 10 to 14 of the section follow the order of `DureesFixes`, so a rank in this list
        // is also a `TRythmeImport` value.
        for (int rang = 0; rang < std::ssize(DureesFixes); ++rang)
            TypeImport->addItem(section[10 + rang]);
        for (int nombre = 1; nombre <= MaxTirets; ++nombre)
            NbTirets->addItem(QString::number(nombre));
        TypeImport->setCurrentIndex(static_cast<int>(config.TypeImport));
        MajNbTirets();

        connect(TypeImport, &QComboBox::currentIndexChanged, this, [this](int rang) {
            config.TypeImport = static_cast<TRythmeImport>(rang);
            MajNbTirets();
        });
        connect(NbTirets, &QComboBox::currentIndexChanged, this, [this](int rang) {
            // `MajNbTirets` shows no number, rank -1, for a fixed duration. Skipping it keeps the
            // stored number: with 2 stored, going from variable rhythm to a fixed one and back
            // selects rank 2 again.
            if (rang >= 0)
                config.NbTirets = rang;
        });
    }

    // Only a variable rhythm uses the number; for the others the list is disabled and blank.
    void MajNbTirets()
    {
        const bool variable = config.TypeImport == TRythmeImport::Variable;
        NbTirets->setEnabled(variable);
        NbTirets->setCurrentIndex(variable ? config.NbTirets : -1);
    }

    // Cancelling or failing to read leaves the text and both titles as they were.
    void OuvrirFichierTexte()
    {
        const auto chemin = DemanderFichierAOuvrir(this, Textes, TGenreFichier::ASCII);
        if (!chemin)
            return;
        const auto octets = platform::readFile(*chemin);
        if (!octets) {
            MsgErreur(this, Textes, msgOuvertureImpossible);
            return;
        }
        const cSablier sablier;
        MemoASCII->setPlainText(platform::fromWindows1252(*octets));
        // The file name becomes the name of the print job as well as part of the window title. The
        // title is built from `titreInitial` each time, so names do not pile up when several files
        // are opened.
        TitreImpression = platform::toQString(chemin->filename());
        setWindowTitle(titreInitial + " - " + TitreImpression);
    }

    /// Enter imports, even from the text box: the text is pasted, not typed.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == MemoASCII && evenement->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
                accept();
                // Stops the key here, so that the text box adds no line to what `Importer` will
                // read.
                return true;
            }
        }
        return cDialogueASCII::eventFilter(objet, evenement);
    }

    cConfig& config;
    QComboBox* TypeImport = Creer<QComboBox>("TypeImport");
    QComboBox* NbTirets = Creer<QComboBox>("NbTirets");
    QString titreInitial;
    QString msgOuvertureImpossible;
    QString msgNbLignes;
};

} // namespace

void ImporterASCII(QWidget* parent, const cTextes& textes, cConfig& config, cImprimante& imprimante,
                   cPartition& partition, const std::function<void()>& avant)
{
    // Kept as a named object because `Importer` needs its text box after `Executer` has returned.
    TFImportASCII dialogue(parent, textes, config, imprimante);
    if (!dialogue.Executer())
        return;
    avant();
    dialogue.Importer(partition);
}
