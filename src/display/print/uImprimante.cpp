#include "display/print/uImprimante.h"

#include "display/print/uFeuille.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uTextes.h"
#include "widgets/DlgFichiers.h"
#include "widgets/DlgMyMsg.h"
#include "widgets/uSablier.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

bool Tirer(QPagedPaintDevice& support, int nbFeuilles, const cImprimante::TDessinFeuille& dessiner)
{
    QPainter peintre;
    if (!peintre.begin(&support))
        return false;
    peintre.scale(support.logicalDpiX() / MmParPouce, support.logicalDpiY() / MmParPouce);
    for (int feuille = 1; feuille <= nbFeuilles; ++feuille) {
        if (feuille > 1 && !support.newPage())
            return false;
        dessiner(peintre, feuille);
    }
    return peintre.end();
}

/// The system's dialog asks whether to replace an existing file as soon as it is chosen, although nothing is printed
/// yet; the job asks when it writes the file. The dialog's other checks stay: a folder, a file that cannot be written,
/// a printer's options.
void SansQuestionDeRemplacement(QPrintDialog& dialogue)
{
    auto* boutons = dialogue.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!boutons)
        return;
    QObject::disconnect(boutons, &QDialogButtonBox::accepted, &dialogue, nullptr);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, [&dialogue] {
        const auto* fichier = dialogue.findChild<QLineEdit*>("filename");
        const QFileInfo cible(fichier ? fichier->text() : QString());
        if (fichier && fichier->isEnabled() && cible.isFile() && cible.isWritable())
            dialogue.accept();
        else if (!QMetaObject::invokeMethod(&dialogue, "_q_checkFields"))
            dialogue.accept(); // a dialog that checks nothing
    });
}

/// The system's dialog completes the file's name, and browses for it, with folder models that guess a file's kind from
/// its first bytes: a pseudo-file such as /proc/kmsg would keep the window waiting for ever. Its names are completed
/// with the editor's own icons, and its button browses with the editor's own dialog, which asks nothing yet either.
void SansLectureDeFichiers(QPrintDialog& dialogue, const cTextes& textes)
{
    for (auto* modele : dialogue.findChildren<QFileSystemModel*>())
        modele->setIconProvider(IconesParNom());
    auto* parcourir = dialogue.findChild<QToolButton*>("fileBrowser");
    auto* fichier = dialogue.findChild<QLineEdit*>("filename");
    if (!parcourir || !fichier)
        return;
    QObject::disconnect(parcourir, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(parcourir, &QToolButton::clicked, &dialogue, [&dialogue, &textes, fichier] {
        if (const auto chemin =
                DemanderFichierCible(&dialogue, textes, TGenreFichier::PDF, platform::toPath(fichier->text())))
            fichier->setText(platform::toQString(*chemin));
    });
}

} // namespace

cImprimante::cImprimante() = default;
cImprimante::~cImprimante() = default;

QPrinter& cImprimante::Appareil()
{
    if (!appareil)
        appareil = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *appareil;
}

bool cImprimante::VersFichier()
{
    return Appareil().outputFormat() == QPrinter::PdfFormat;
}

QString cImprimante::Nom(const cTextes& textes)
{
    if (!VersFichier())
        return appareil->printerName();
    return fichierChoisi ? QFileInfo(appareil->outputFileName()).fileName() : textes.Traduire("Fichier-PDF");
}

QSizeF cImprimante::TaillePage()
{
    // The set-up accepts margins that leave nothing.
    constexpr QSizeF PlusPetite(30, 30);
    return Appareil().pageLayout().paintRect(QPageLayout::Millimeter).size().expandedTo(PlusPetite);
}

bool cImprimante::Configurer(QWidget* parent, const cTextes& textes)
{
    return Choisir(parent, textes, false);
}

bool cImprimante::Choisir(QWidget* parent, const cTextes& textes, bool pourImprimer)
{
    QPrintDialog dialogue(&Appareil(), parent);
    dialogue.setObjectName(pourImprimer ? "PrintDialog1" : "PrinterSetupDialog1");
    dialogue.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    if (!pourImprimer) {
        // The system's only window for choosing a printer; here its default button prints nothing.
        dialogue.setWindowTitle(textes.Traduire("Imp-Configuration"));
        if (const auto* boutons = dialogue.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            boutons->button(QDialogButtonBox::Ok)->setText(cLectureTextes(textes).Section(SectionCommune)[TexteOK]);
    }
    SansQuestionDeRemplacement(dialogue);
    SansLectureDeFichiers(dialogue, textes);
    const bool accepte = dialogue.exec() == QDialog::Accepted;
    // After one of its warnings, the dialog can close with no window active.
    if (parent)
        parent->activateWindow();
    if (!accepte)
        return false;
    fichierChoisi = !appareil->outputFileName().isEmpty();
    return true;
}

bool cImprimante::DemanderFichier(QWidget* parent, const cTextes& textes, const QString& titre)
{
    const auto propose = NomPropose(TGenreFichier::PDF, {}, platform::toWindows1252(titre));
    const auto chemin = DemanderFichierAEnregistrer(parent, textes, TGenreFichier::PDF, propose);
    if (chemin)
        appareil->setOutputFileName(platform::toQString(*chemin));
    return chemin.has_value();
}

bool cImprimante::EcrireFichier(int nbFeuilles, const TDessinFeuille& dessiner)
{
    // Made in memory: the printer object would truncate the target at once and keep quiet about a full disk.
    QBuffer octets;
    octets.open(QIODevice::WriteOnly);
    QPdfWriter document(&octets);
    document.setTitle(appareil->docName());
    document.setCreator(QCoreApplication::applicationName());
    document.setPageLayout(appareil->pageLayout());
    return Tirer(document, nbFeuilles, dessiner) &&
           platform::writeFileSafely(platform::toPath(appareil->outputFileName()), octets.data().toStdString());
}

bool cImprimante::Imprimer(QWidget* parent, const cTextes& textes, const QString& titre, int nbFeuilles,
                           const TDessinFeuille& dessiner)
{
    if (VersFichier()) {
        const bool choisi = std::exchange(fichierChoisi, false);
        if (choisi ? !ConfirmerRemplacement(parent, textes, platform::toPath(appareil->outputFileName()))
                   : !DemanderFichier(parent, textes, titre))
            return false;
    }
    appareil->setDocName(titre);
    const bool reussi = [&] {
        const cSablier sablier;
        if (VersFichier())
            return EcrireFichier(nbFeuilles, dessiner);
        return Tirer(*appareil, nbFeuilles, dessiner) && appareil->printerState() != QPrinter::Error;
    }();
    if (!reussi)
        MsgErreur(parent, textes, textes.Traduire("Imp-Echec"));
    return reussi;
}

bool cImprimante::ImprimerTexte(QWidget* parent, const cTextes& textes, const QString& titre, const QFont& fonte,
                                const QString& texte)
{
    Appareil().setDocName(titre);
    if (!Choisir(parent, textes, true))
        return false;

    // Blank lines at the end would only add blank sheets.
    QStringList lignes = texte.split('\n');
    while (lignes.size() > 1 && lignes.last().trimmed().isEmpty())
        lignes.removeLast();

    constexpr double Marge = 10;
    const QSizeF place = TaillePage() - QSizeF(2 * Marge, 2 * Marge);
    const double points = fonte.pixelSize() > 0 ? fonte.pixelSize() * 72.0 / 96 : fonte.pointSizeF();
    const cFontePapier fontePapier(fonte, points);
    double largeur = 1;
    for (const QString& ligne : lignes)
        largeur = std::max(largeur, fontePapier.Largeur(ligne));
    // A line of tablature cannot be folded; but one stray endless line must not make the rest unreadable.
    const double reduction = std::clamp(place.width() / largeur, 0.4, 1.0);
    const int parFeuille = std::max(1, static_cast<int>(place.height() / (fontePapier.Hauteur() * reduction)));
    const int nbFeuilles = (static_cast<int>(lignes.size()) + parFeuille - 1) / parFeuille;

    return Imprimer(parent, textes, titre, nbFeuilles, [&](QPainter& peintre, int numero) {
        cFeuille feuille(peintre, reduction, false);
        QPointF coin = QPointF(Marge, Marge) / reduction;
        for (const QString& ligne : lignes.mid((numero - 1) * parFeuille, parFeuille)) {
            feuille.Texte(fontePapier, ligne, coin, Qt::AlignLeft | Qt::AlignTop);
            coin.ry() += fontePapier.Hauteur();
        }
    });
}
