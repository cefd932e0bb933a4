/*
 * Generates text tablature from the cursor's track at the width held in `config`, lets the user
 * edit it, and saves what the text box then holds. A new width takes effect only through
 * `Repaginer`, which stores it and generates the text again. Saving happens inside `Valider`, so
 * the dialog is accepted only once the file is written.
 */
#include "editing/ascii/DlgExportASCII.h"

#include "editing/ascii/uDialogueASCII.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "score/files/uExportASCII.h"
#include "settings/uConfig.h"
#include "widgets/DlgFichiers.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uChampNumerique.h"
#include "widgets/uSablier.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// These bounds serve both the field and the clamp in `Repaginer`.
constexpr int MinColonnes = 40;
constexpr int MaxColonnes = 999;

class TFExportASCII : public cDialogueASCII {
public:
    TFExportASCII(QWidget* parent, const cTextes& textes, cConfig& config, cImprimante& imprimante,
                  const cPartition& partition)
        : cDialogueASCII(parent, textes, "TFExportASCII", imprimante), config(config), partition(partition)
    {
        const cSection section = Section("DLG_EXPA_000");
        setWindowTitle(section[1]);
        TitreImpression = platform::fromWindows1252(partition.Informations.Titre);
        auto* Lab_Colonne = Etiquette("Lab_Colonne", section[4], NbCol);
        auto* BT_Repaginer = Outil("BT_Repaginer", "Repaginer", section[5]);
        connect(BT_Repaginer, &QToolButton::clicked, this, &TFExportASCII::Repaginer);

        auto* outils = new QHBoxLayout;
        outils->addWidget(OutilImprimer(section[3]));
        outils->addStretch();
        outils->addWidget(Lab_Colonne);
        outils->addWidget(NbCol);
        outils->addWidget(BT_Repaginer);

        auto* BT_Enregistrer = BoutonAccepter("BT_Enregistrer", section[2]);
        BT_Annuler = BoutonAnnuler("BT_Annuler", Commun[TexteAnnuler]);
        Disposer(AvecMemo(outils), TAide::ExportASCII, {BT_Enregistrer, BT_Annuler});
        Raccourcis({BT_Enregistrer, BT_Annuler, Lab_Colonne});
        PremierFocus(BT_Enregistrer);
        GenererTexte();
    }

private:
    // Replaces the whole text box, edits included. The width is written back to the field first,
    // so the field shows the value really used.
    void GenererTexte()
    {
        const cSablier sablier;
        NbCol->DefinirValeur(config.NbColASCII);
        MemoASCII->setPlainText(
            platform::fromWindows1252(GenererTablature(partition, partition.Curseur().NumPiste, config.NbColASCII)));
    }

    void Repaginer()
    {
        // An empty field falls back to the default width of a fresh `cConfig`. Anything else is
        // held within the bounds: 12 gives 40, for instance.
        config.NbColASCII = std::clamp(NbCol->Valeur().value_or(cConfig().NbColASCII), MinColonnes, MaxColonnes);
        GenererTexte();
    }

    // False when the user gives up choosing a file or when writing fails, so the edited text is
    // not lost with the dialog.
    bool Valider() override
    {
        std::filesystem::path fichier = partition.CheminFichier;
        // Only the file name is put in lower case; the folder keeps its spelling, which matters
        // where paths are case-sensitive.
        fichier.replace_filename(platform::toPath(platform::toQString(fichier.filename()).toLower()));
        const auto chemin =
            DemanderFichierAEnregistrer(this, Textes, TGenreFichier::ASCII,
                                        NomPropose(TGenreFichier::ASCII, fichier, partition.Informations.Titre));
        return chemin && EcrireFichierTexte(*chemin);
    }

    bool EcrireFichierTexte(const std::filesystem::path& chemin)
    {
        // The box is read here rather than the score, so that the user's edits are saved.
        const std::string texte = platform::toWindows1252(MemoASCII->toPlainText());
        std::string octets;
        // Every line gets CR LF, the last one too, whatever line ends the text box gave.
        for (const std::string_view ligne : platform::splitLines(texte))
            octets.append(ligne).append("\r\n");
        if (platform::writeFileSafely(chemin, octets))
            return true;
        MsgErreur(this, Textes, Textes.Traduire("ASCIIExp-EcritureFichierImpossibleExportAb"));
        return false;
    }

    /// Enter after a new width must not save the text in the old one.
    void keyPressEvent(QKeyEvent* evenement) override
    {
        if (evenement->key() != Qt::Key_Return && evenement->key() != Qt::Key_Enter)
            cDialogueASCII::keyPressEvent(evenement);
    }

    cConfig& config;
    const cPartition& partition;
    cChampNumerique* NbCol = Creer<cChampNumerique>("NbCol", MinColonnes, MaxColonnes, 3, TCadence{200, 100, 3});
};

} // namespace

void ExporterASCII(QWidget* parent, const cTextes& textes, cConfig& config, cImprimante& imprimante,
                   const cPartition& partition)
{
    // The result can be ignored: by the time the dialog is accepted, `Valider` has saved the file.
    TFExportASCII(parent, textes, config, imprimante, partition).Executer();
}
