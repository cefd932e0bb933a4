#include "display/print/uPagination.h"

#include "display/print/uEspacement.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr double MargeMesure = 2;
constexpr double MargeRenvoi = 3.5;
constexpr double MargeSignature = 3.5;
constexpr double EspaceDebutMesure = 5; ///< times the spacing coefficient
constexpr double HauteurEntete = 55;
constexpr double HauteurLigneTernaire = 8;
constexpr double HautDesPagesSuivantes = 10;
/// From the bottom of the chord list's last grids to the first staff, less a quarter of the two header spacings.
constexpr double SousLesDiagrammes = 20;
/// Between the chord list and what stands above or below it, and between the names of two diagrams.
constexpr double JourDiagrammes = 1;
/// Between the top margin and the ink of a page's first staff, for the pens' width.
constexpr double JourMarge = 0.5;
/// What a staff may have close above its first string however little it carries: effects, bends, bar numbers.
constexpr double DessusMinimal = 8;
/// A tuplet's number hangs this much below the room that the page break keeps under a staff.
constexpr double DebordTriolets = 1.5;

/// Margins that leave less than this give way.
constexpr QSizeF PlusPetiteZone(30, 45);

/// The two margins of one direction.
struct TMarges {
    double Avant;
    double Apres;

    void Restreindre(double page, double zone, bool centrer)
    {
        Apres = std::max(0.0, page + Apres - Avant - zone);
        if (centrer)
            Avant = Apres = (Avant + Apres) / 2;
    }

    void Laisser(double page, double place)
    {
        const double permis = std::max(0.0, page - place);
        if (const double total = Avant + Apres; total > permis) {
            Avant *= permis / total;
            Apres *= permis / total;
        }
    }
};

/// Boxes above a staff, in heights over string 1, that keep out of each other's way.
class cEmpilement {
public:
    void Poser(const QRectF& boite) { boites.push_back(boite); }

    /// The box, raised until it is free. Past a few storeys it stays where it was: the page would be all text.
    QRectF Empiler(const QRectF& voulue)
    {
        constexpr double PlusHaut = 18;
        QRectF boite = voulue;
        while (boite.y() <= voulue.y() + PlusHaut) {
            const auto gene = std::ranges::find_if(boites, [&](const QRectF& b) { return b.intersects(boite); });
            if (gene == boites.end())
                return boites.emplace_back(boite);
            boite.moveTop(gene->bottom() + 0.1);
        }
        return voulue;
    }

private:
    std::vector<QRectF> boites;
};

} // namespace

cPagination::cPagination(const cPartition& partition, const TZoneImpression& param, QSizeF page)
    : Partition(partition), Piste(partition.PisteEnCours()), Param(param), Styles(InitialiserStylesImpression(param)),
      Echelle(CalculerEchelleImpression(param)), Page(page / Echelle)
{
    std::size_t nbAccords = 0;
    mesures.Reserver(partition.NbMesures());
    for (const cMesurePiste& cellule : Piste.Cellules) {
        mesures.Ajouter({.PremierAccord = nbAccords});
        nbAccords += static_cast<std::size_t>(cellule.NbAccords());
    }
    accords.resize(nbAccords);
    PlacerZone();
    PlacerPages();
}

void cPagination::PlacerZone()
{
    // The margins and the area keep their true size under any scale.
    TMarges x{Param.MargeGaucheLignes / Echelle, Param.MargeDroiteLignes / Echelle};
    TMarges y{Param.MargeHautePart / Echelle, Param.MargeBassePart / Echelle};
    if (!Param.FullPage) {
        x.Restreindre(Page.width(), Param.Largeur_Prt / Echelle, Param.Center_Prt);
        y.Restreindre(Page.height(), Param.Hauteur_Prt / Echelle, Param.Center_Prt);
    }
    x.Laisser(Page.width(), PlusPetiteZone.width());
    y.Laisser(Page.height(), PlusPetiteZone.height());
    zone = QRectF(QPointF(), Page).adjusted(x.Avant, y.Avant, -x.Apres, -y.Apres);
}

QRectF cPagination::Cadre() const
{
    const QMarginsF marges(Param.MargeGaucheLignes, Param.MargeHautePart, Param.MargeDroiteLignes,
                           Param.MargeBassePart);
    constexpr double Trait = 0.2;
    return (zone + marges / Echelle) & QRectF(QPointF(), Page).adjusted(Trait, Trait, -Trait, -Trait);
}

bool cPagination::AvecLigneTernaire() const
{
    return Param.AffTriplet_Prt && (Partition.Informations.TripletFeel || Piste.Capo > 0);
}

/// The lowest point of what the header prints.
double cPagination::BasEntete() const
{
    const cInformations& informations = Partition.Informations;
    double bas = 0;
    const auto texte = [&](bool affiche, const std::string& contenu, const cFontePapier& fonte, double haut,
                           double hauteur) {
        if (affiche && !contenu.empty())
            bas = std::max(bas, haut + HauteurAjustee(fonte, hauteur));
    };
    const double origine = Param.Esp_Titre_Auteur_Prt / 2.0;
    texte(Param.AffTitre_Prt, informations.Titre, Styles.Titre, 0, LigneTitre);
    texte(Param.AffTitre_Prt, Piste.Nom, Styles.NomPiste, LigneTitre, LigneTitre);
    texte(Param.AffAuteur_Prt, informations.Auteur, Styles.Auteur, origine + LigneAuteur, HauteurLigneAuteur);
    texte(Param.AffComment_Prt, informations.Instructions, Styles.Commentaire, origine + LigneAuteur,
          HauteurLigneAuteur);
    if (AvecLigneTernaire() && informations.TripletFeel) {
        // The note heads, and the "=" whose top is 2.3 above them.
        bas = std::max(bas, origine + LigneTernaire + std::max(0.8, Styles.Egal.Hauteur() - 2.3));
    }
    if (AvecLigneTernaire() && Piste.Capo > 0)
        bas = std::max(bas, origine + LigneCapo + Styles.Capo.Hauteur());
    return zone.top() + bas;
}

/// Returns where the first staff starts, on the page where the chord list ends.
double cPagination::PlacerEntete()
{
    const double espaces = Param.Esp_Titre_Auteur_Prt + Param.Esp_Auteur_Tab_Prt;
    const double bas = zone.top() + HauteurEntete - (AvecLigneTernaire() ? 0 : HauteurLigneTernaire);
    pages.Ajouter({});
    if (!Param.AffListChord_Prt || Partition.DiagrammesEnTete.empty())
        return bas + espaces / 2;
    // Large diagrams, or a header that reaches lower than usual, push the list down.
    PlacerDiagrammes(std::max(bas - 5 + espaces / 4, BasEntete() + JourDiagrammes + Styles.HauteurDiagramme()));
    return diagrammes.Rangees.back().Base + SousLesDiagrammes + espaces / 4;
}

/// Rows of diagrams from `base` down, and on to the following pages when the footer is reached.
void cPagination::PlacerDiagrammes(double base)
{
    const double pas = NbCasesDiagramme * Styles.PasDiagramme * 5 / 3;
    double nomLePlusLarge = 0;
    if (Param.AffChordsName_Prt)
        for (const TDiagrammeAccord& diagramme : Partition.DiagrammesEnTete)
            nomLePlusLarge =
                std::max(nomLePlusLarge, Styles.NomDiagramme.Largeur(platform::fromWindows1252(diagramme.Nom)));
    diagrammes.Pas = std::max(pas, nomLePlusLarge + JourDiagrammes);
    diagrammes.ParRangee = std::max(1, static_cast<int>(zone.width() / diagrammes.Pas));

    // A row reaches from the marks above its grids to the names under them.
    const double dessus = Styles.HauteurDiagramme();
    const double dessous = Param.AffChordsName_Prt ? Styles.PasDiagramme / 4 + Styles.NomDiagramme.Hauteur() : 0;
    const double interligne = std::max(pas, dessus + dessous);
    const double limite = zone.bottom() - (Param.AffNumP_Prt ? Styles.NumPage.Hauteur() + JourDiagrammes : 0);
    const auto nombre = static_cast<std::ptrdiff_t>(Partition.DiagrammesEnTete.size());
    for (std::ptrdiff_t premier = 0; premier < nombre; premier += diagrammes.ParRangee) {
        // On the next page the row goes at the top, even if it does not fit there either.
        if (base + dessous > limite) {
            pages.Ajouter({});
            base = zone.top() + dessus;
        }
        diagrammes.Rangees.push_back({pages.Nombre(), base});
        base += interligne;
    }
}

/// How high above string 1 the first staff needs room clear of the header or the chord list.
double cPagination::DessusOrdinaire(const TLigneImp& ligne) const
{
    double dessus = DessusMinimal;
    for (int numero = ligne.Mesures.Debut; numero <= ligne.Mesures.Fin; ++numero) {
        // A repeat's count is written in a font of the user's choosing.
        if (Partition.Mesures[numero].RenvoiFin > 1)
            dessus = std::max(dessus, HauteurCompteRenvoi + Styles.Renvois.Hauteur() / 2);
        for (const cAccord& accord : Piste.Cellules[numero].Accords)
            if (ChiffrageImprime(accord, Param) == TChiffrage::Nom)
                dessus =
                    std::max(dessus, DecalageNomAccord + Param.EspNomAc_Prt / 3.0 + Styles.NomAccord.Hauteur() / 2);
    }
    return dessus;
}

void cPagination::PlacerPages()
{
    const double sousLaCorde1 = Piste.NbCordes * EspaceCordes + EcartRythme + EcartTriolets + 2;
    constexpr double PiedDePage = 5;
    const double piedImprime = Param.AffNumP_Prt ? Styles.NumPage.Hauteur() + DebordTriolets : 0;

    double y = PlacerEntete();
    for (int premiere = 1; premiere <= Partition.NbMesures();) {
        TLigneImp ligne{AjusterLigne(premiere)};
        const TDessus dessus = PlacerDessus(ligne);
        y += dessus.Surcroit;
        const double libre = std::max(dessus.Hauteur, DessusOrdinaire(ligne));
        if (premiere == 1) {
            // What stands above the first staff keeps clear of the chord list, or else of the header.
            if (diagrammes.Rangees.empty())
                y = std::max(y, BasEntete() + JourDiagrammes + libre);
            else
                y = std::max(y, diagrammes.Rangees.back().Base + Styles.NomDiagramme.Hauteur() + 3 + libre);
        }
        // The first staff stays with the header, unless that would push it into the footer.
        const double pied = zone.bottom() - std::max(PiedDePage, piedImprime);
        const double limite = premiere == 1 ? zone.bottom() - Styles.NumPage.Hauteur() : pied;
        if (y + sousLaCorde1 > limite) {
            pages.Ajouter({});
            // What stands above it stays below the top margin, where every printer can print. On a page too short
            // for both, the notes come first: they keep clear of the footer, and the staff starts no higher than the
            // usual distance below the margin.
            const double sousLaMarge = std::min(zone.top() + libre + JourMarge, pied - sousLaCorde1);
            y = std::max(zone.top() + HautDesPagesSuivantes + dessus.Surcroit, sousLaMarge);
        }
        ligne.YLigne = y;
        y += PasSysteme + Param.EspPortees_Prt / 2.0 + HauteurPortee();
        premiere = ligne.Mesures.Fin + 1;
        pages.Dernier().push_back(std::move(ligne));
    }
}

std::span<double> cPagination::Accords(int numMesure)
{
    return std::span(accords).subspan(mesures[numMesure].PremierAccord,
                                      static_cast<std::size_t>(Piste.Cellules[numMesure].NbAccords()));
}

double cPagination::XImp(int numMesure, int numAccord) const
{
    return accords[mesures[numMesure].PremierAccord + static_cast<std::size_t>(numAccord - 1)];
}

double cPagination::MargeImp(int numMesure) const
{
    const double barre = Partition.Mesures[numMesure].RenvoiDebut ? MargeRenvoi : numMesure > 1 ? MargeMesure : 0;
    return EspaceDebutMesure * CalculerLargeursImpression(Param) + barre +
           (Partition.SignatureEcrite(numMesure) ? MargeSignature : 0);
}

double cPagination::MargeFinImp(int numMesure) const
{
    if (Partition.Mesures[numMesure].RenvoiFin > 0)
        return MargeRenvoi;
    return numMesure < Partition.NbMesures() ? MargeMesure : 0;
}

/// Takes the bars that fit, at least one, and gives them and their beats their places.
TPlageMesures cPagination::AjusterLigne(int premiere)
{
    int derniere = premiere - 1;
    double extensible = 0;
    double fixe = 0;
    for (int numero = premiere; numero <= Partition.NbMesures(); ++numero) {
        const double LargeurImp = CalculerEspacementTemps(
            Piste.Cellules[numero], Param, Styles, Accords(numero),
            MargeFinImp(numero) - AvantFermeture(Partition.Mesures[numero], numero == Partition.NbMesures(), Styles));
        const double marges = MargeImp(numero) + MargeFinImp(numero);
        if (numero > premiere && extensible + LargeurImp + fixe + marges > zone.width())
            break;
        mesures[numero].Fin = LargeurImp; // until the bar has its place
        extensible += LargeurImp;
        fixe += marges;
        derniere = numero;
    }

    const bool finCourte = derniere == Partition.NbMesures() && extensible + fixe < 0.75 * zone.width();
    const double facteur = finCourte ? 1 : std::max(0.0, zone.width() - fixe) / extensible;
    double x = zone.left();
    for (int numero = premiere; numero <= derniere; ++numero) {
        TMesureImp& mesure = mesures[numero];
        const double origine = x + MargeImp(numero);
        for (double& accord : Accords(numero))
            accord = origine + accord * facteur;
        mesure.Debut = x;
        x = mesure.Fin = origine + mesure.Fin * facteur + MargeFinImp(numero);
    }
    return {premiere, derniere};
}

/// Diagrams keep their place; texts, then alternate endings, go above whatever is in their way.
cPagination::TDessus cPagination::PlacerDessus(TLigneImp& ligne)
{
    cEmpilement pile;
    double voulu = 0;
    double atteint = 0;
    const auto empiler = [&](const QRectF& boite) {
        const QRectF placee = pile.Empiler(boite);
        voulu = std::max(voulu, boite.bottom());
        atteint = std::max(atteint, placee.bottom());
        return placee;
    };
    const auto pourChaqueAccord = [&](const auto& faire) {
        for (int numero = ligne.Mesures.Debut; numero <= ligne.Mesures.Fin; ++numero)
            for (int rang = 0; const cAccord& accord : Piste.Cellules[numero].Accords)
                faire(accord, XImp(numero, ++rang));
    };

    pourChaqueAccord([&](const cAccord& accord, double x) {
        if (ChiffrageImprime(accord, Param) != TChiffrage::Diagramme)
            return;
        const double gauche = (accord.Diagramme->Accord.CaseBase > 1 ? 4.8 : 2.8) * Styles.PasDiagramme;
        pile.Poser({x - gauche, PiedDiagramme(), gauche + 2.8 * Styles.PasDiagramme, Styles.HauteurDiagramme()});
        voulu = atteint = PiedDiagramme() + Styles.HauteurDiagramme();
    });
    pourChaqueAccord([&](const cAccord& accord, double x) {
        if (!accord.Texte || !Param.AffTxt_Prt)
            return;
        const QString texte = platform::fromWindows1252(accord.Texte->Texte);
        QRectF boite(0, 0, Styles.Texte.Largeur(texte + ' '), Styles.Texte.Hauteur());
        boite.moveCenter({0, DecalageTexte + Param.EspTexte_Prt / 3.0});
        boite.moveLeft(std::max(0.0, std::min(x - Styles.Texte.Largeur("C") / 2, Page.width() - boite.width())));
        ligne.Textes.push_back({texte, boite.left(), empiler(boite).center().y()});
    });
    for (int numero = ligne.Mesures.Debut; numero <= ligne.Mesures.Fin; ++numero) {
        const QPointF pied(mesures[numero].Debut, HauteurPortee() + Param.EspPortees_Prt / 2.0);
        if (Partition.Mesures[numero].Repetition > 0)
            mesures[numero].PiedFinAlternative = empiler({pied, CrochetFinAlternative}).y();
    }
    return {atteint, atteint - voulu};
}
