/*
 * Turns a laid-out score into pages on a painter and runs the print job. `ImprimerPartition` gets
 * one pagination from `MettreEnPage`, clips the wanted range to it and hands the printer a
 * callback that calls `ImprimerPage` for a sheet. `ImprimerPage` wraps the painter in a `cFeuille`
 * and draws from the pagination, which has already settled the places: the header on page 1, the
 * chord rows of that page, its lines of music, then the frame and the footer. The helpers here
 * keep nothing from one page to the next.
 */
#include "display/print/uImpression.h"

#include "display/print/uSysteme.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "widgets/DlgMyMsg.h"

#include <algorithm>

using platform::fromWindows1252;

namespace {

/// Two eighths equal a quarter and an eighth under a triplet; `origine` is the top left of the first note head.
void ImprimerTernaire(cFeuille& feuille, const TStylesImpression& styles, QPointF origine)
{
    // The top of the stems, 2 mm above the middle of the heads; the beam, the flag and the arc are
    // placed from it too.
    const QPointF haut = origine + QPointF(0, -1.6);
    feuille.Texte(styles.Egal, "=", origine + QPointF(5.5, -2.3), HautGauche);
    feuille.Texte(styles.Trois, "3", haut + QPointF(10.6, -3.5), HautGauche);
    // The heads at 0 and 3 are the even pair, those at 8 and 12 the triplet. A stem stands 1.1 to
    // the right of its head's left edge, which is why the beam runs from 1.1 to 4.1 and the arc's
    // box from 9.1 to 13.1.
    for (const double x : {0, 3, 8, 12}) {
        feuille.Ovale(origine + QPointF(x + 0.6, 0.4), 0.6, 0.4);
        feuille.Trait({origine + QPointF(x + 1.1, 0.4), haut + QPointF(x + 1.1, 0)}, TraitMoyen);
    }
    feuille.Trait({haut + QPointF(1.1, 0), haut + QPointF(4.1, 0)}, 0.35);
    const QPointF crochet = haut + QPointF(13.1, 0);
    feuille.Trait({crochet, crochet + QPointF(0.7, 0.7), crochet + QPointF(0.7, 0.9), crochet + QPointF(0.4, 1.2)},
                  0.13);
    feuille.Arc({haut + QPointF(9.1, -1.5), QSizeF(4, 2)}, 10, 160, TraitFin);
}

/// The author at the right and the instructions at the left share a line.
void ImprimerAuteurEtInstructions(cFeuille& feuille, const cPagination& page, double y)
{
    constexpr double Jour = 4;
    const cInformations& informations = page.Partition.Informations;
    const QString auteur = page.Param.AffAuteur_Prt ? fromWindows1252(informations.Auteur) : QString();
    const QString instructions = page.Param.AffComment_Prt ? fromWindows1252(informations.Instructions) : QString();
    const QRectF ligne(page.Zone().left(), y, page.Zone().width(), HauteurLigneAuteur);

    // Long instructions first count for half the line at most, so that they cannot squeeze out the
    // author; their box then takes all that the author leaves. On a line of 180 with instructions
    // of 120 and an author of 50, they count for 90, the author gets min(51, 86) = 51, and the
    // instructions have 180 - 51 - 3 = 126, enough for one line.
    const double pourInstructions = std::min(page.Styles.Commentaire.Largeur(instructions), ligne.width() / 2);
    const double pourAuteur = std::min(page.Styles.Auteur.Largeur(auteur) + 1, ligne.width() - pourInstructions - Jour);
    feuille.TexteAjuste(page.Styles.Auteur, auteur, ligne.adjusted(ligne.width() - pourAuteur, 0, 0, 0),
                        Qt::AlignRight);
    feuille.TexteAjuste(page.Styles.Commentaire, instructions, ligne.adjusted(0, 0, -pourAuteur - Jour + 1, 0),
                        Qt::AlignLeft);
}

void ImprimerEntete(cFeuille& feuille, const cPagination& page)
{
    const cInformations& informations = page.Partition.Informations;
    if (page.Param.AffTitre_Prt) {
        const QRectF ligne(page.Zone().topLeft(), QSizeF(page.Zone().width(), LigneTitre));
        feuille.TexteAjuste(page.Styles.Titre, fromWindows1252(informations.Titre), ligne, Qt::AlignHCenter);
        // The track's name goes with the title, on a second line of the same height; without the
        // title it is not drawn either.
        if (!page.Piste.Nom.empty())
            feuille.TexteAjuste(page.Styles.NomPiste, "(" + fromWindows1252(page.Piste.Nom) + ")",
                                ligne.translated(0, ligne.height()), Qt::AlignHCenter);
    }

    const QPointF origine = page.Zone().topLeft() + QPointF(0, page.Param.Esp_Titre_Auteur_Prt / 2.0);
    ImprimerAuteurEtInstructions(feuille, page, origine.y() + LigneAuteur);
    if (!page.AvecLigneTernaire())
        return;
    if (informations.TripletFeel)
        ImprimerTernaire(feuille, page.Styles, origine + QPointF(0, LigneTernaire));
    // The 18 mm clear the triplet figure, whose flag ends 13.8 mm from the same origin.
    if (page.Piste.Capo > 0)
        feuille.Texte(page.Styles.Capo, "Capo " + QString::number(page.Piste.Capo),
                      origine + QPointF(informations.TripletFeel ? 18 : 0, LigneCapo), HautGauche);
}

/// The rows of the score's chord list that stand on that page.
void ImprimerListeDiagrammes(cFeuille& feuille, const cPagination& page, int numero)
{
    const TBlocDiagrammes& bloc = page.Diagrammes();
    std::span reste(page.Partition.DiagrammesEnTete);
    for (const TBlocDiagrammes::TRangee& rangee : bloc.Rangees) {
        // A row takes its diagrams off the list even when it stands on another page, or the rows
        // after it would show the wrong chords. Ten diagrams at four a row give 4, 4 and 2; the
        // `min` keeps the short last row within the span.
        const auto diagrammes = reste.first(std::min(reste.size(), static_cast<std::size_t>(bloc.ParRangee)));
        reste = reste.subspan(diagrammes.size());
        if (rangee.Page != numero)
            continue;
        // Centres the row by the middles of its diagrams: two of them stand half a step to either
        // side of the centre.
        QPointF pied(page.Zone().center().x() - bloc.Pas * static_cast<double>(diagrammes.size() - 1) / 2, rangee.Base);
        for (const TDiagrammeAccord& diagramme : diagrammes) {
            ImprimerDiagramme(feuille, page, diagramme, pied);
            pied.rx() += bloc.Pas;
        }
    }
}

void ImprimerPiedDePage(cFeuille& feuille, const cPagination& page, int numero)
{
    QString texte = fromWindows1252(page.Partition.Informations.Titre);
    if (!page.Piste.Nom.empty())
        texte += " (" + fromWindows1252(page.Piste.Nom) + ")";
    QRectF ligne = page.Zone();
    // Only the bottom of the zone is kept, one line of the footer's font high.
    ligne.setTop(ligne.bottom() - page.Styles.NumPage.Hauteur());
    feuille.TexteAjuste(page.Styles.NumPage, texte + " - " + QString::number(numero), ligne, Qt::AlignRight);
}

void ImprimerCadre(cFeuille& feuille, const cPagination& page)
{
    QPainterPath cadre;
    cadre.addRect(page.Cadre());
    feuille.Trait(cadre, EpaisseurCorde);
}

} // namespace

cPagination TContexteImpression::MettreEnPage() const
{
    return {Partition, Configuration.ParamImp, Imprimante.TaillePage()};
}

void ImprimerPage(QPainter& peintre, const TContexteImpression& contexte, const cPagination& page, int numero)
{
    cFeuille feuille(peintre, page.Echelle, contexte.Configuration.BlackBlocks);
    // The header belongs to page 1 of the score, not to the first sheet: a job that starts at page
    // 3 prints none.
    if (numero == 1)
        ImprimerEntete(feuille, page);
    ImprimerListeDiagrammes(feuille, page, numero);
    const QString motA = contexte.Textes.Traduire("Repet-A");
    for (const TLigneImp& ligne : page.Lignes(numero))
        ImprimerLigne({feuille, page, ligne}, motA);
    if (!page.Param.FullPage && page.Param.TracerCadre_Prt)
        ImprimerCadre(feuille, page);
    if (page.Param.AffNumP_Prt && page.NbPages() > 1)
        ImprimerPiedDePage(feuille, page, numero);
}

bool ImprimerPartition(QWidget* parent, const TContexteImpression& contexte, TPlagePages plage)
{
    const cTextes& textes = contexte.Textes;
    const cPagination page = contexte.MettreEnPage();
    const int premiere = std::max(1, plage.PageDeb);
    // With 5 pages, a range of 3 to 9 becomes 3 to 5, while 6 to 9 leaves 5 < 6 and ends in the
    // message. A `PageDeb` of 0 gives 1 to 5, whatever `PageFin` holds.
    const int derniere = plage.PageDeb == 0 ? page.NbPages() : std::min(plage.PageFin, page.NbPages());
    if (derniere < premiere) {
        MsgErreur(parent, textes, RemplacerParam1(textes.Traduire("Imp-AucunePage"), QString::number(page.NbPages())));
        return false;
    }
    // Sheets count from 1, so sheet 1 of a job that starts at page 3 is page 3 + 1 - 1 = 3. The
    // callback refers to locals of this function and must not be kept after the call.
    return contexte.Imprimante.Imprimer(
        parent, textes, fromWindows1252(contexte.Partition.Informations.Titre), derniere - premiere + 1,
        [&](QPainter& peintre, int feuille) { ImprimerPage(peintre, contexte, page, premiere + feuille - 1); });
}
