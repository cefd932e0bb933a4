/*
 * Runs the print preview as a dialog: the score is paginated, one page is rendered into an image,
 * and a scrolling view shows it under buttons for zoom, page turning, printing and preferences.
 * Pagination waits for the first show, and whatever may change it later calls MettreEnPage and
 * then DessinerPage, in that order. The zoom lives in the caller's state and so outlasts the
 * dialog, while the current page starts at 1 each time. ImageDePage needs no dialog and does the
 * rendering from a pagination, a page number and a pixel size.
 */
#include "display/print/DlgApercu.h"

#include "display/print/DlgImprimer.h"
#include "display/print/uVuePage.h"
#include "score/model/uArrondi.h"
#include "settings/uFichierConfig.h"
#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"
#include "widgets/uSablier.h"

#include <QAction>
#include <QBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr std::string_view SectionPlacement = "Print_Preview";
constexpr std::string_view ClePlacement = "Placement";
constexpr double PasDeZoom = 1.3;
constexpr double ZoomMin = 0.15;
constexpr double ZoomMax = 2;

/// The page image at zoom 1.
QSize TailleDeBase(QSizeF page)
{
    const QSize usuelle = page.width() > page.height() ? QSize(1080, 752) : QSize(752, 1080);
    // Paper of another shape than A4, such as Letter, keeps its own, short of being a ribbon.
    const int hauteur = Arrondir(usuelle.width() * std::min(page.height() / page.width(), 3.0));
    // A height within 20 pixels of the usual one gives way to it. A4 upright computes 752 * 297 /
    // 210 = 1064, so 1080 is kept; Letter upright computes 973 and keeps that.
    return std::abs(hauteur - usuelle.height()) > 20 ? QSize(usuelle.width(), hauteur) : usuelle;
}

class TFApercuAvImp : public cDialogue {
public:
    TFApercuAvImp(QWidget* parent, const TContexteImpression& contexte, TEtatApercu& etat,
                  const TOuvrirPreferences& preferences)
        : cDialogue(parent, contexte.Textes, "TFApercuAvImp"), contexte(contexte), etat(etat), preferences(preferences)
    {
        const cSection section = Section("DLG_PRW_000");
        setWindowTitle(section[1]);
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        DefinirAide(TAide::Apercu);

        auto* ensemble = new QVBoxLayout(this);
        ensemble->setContentsMargins({});
        ensemble->setSpacing(0);
        ensemble->addLayout(CreerPanneau(section));
        ensemble->addWidget(ScrollBox1, 1);
        PremierFocus(ScrollBox1);

        resize(QSize(900, 1000).boundedTo(screen()->availableSize() * 0.9));
        // restoreGeometry leaves the window alone when it cannot read the data, so the default
        // size has to be set first.
        restoreGeometry(QByteArray::fromHex(Reglages().readString(SectionPlacement, ClePlacement).c_str()));
    }

private:
    platform::IniFile Reglages() const
    {
        return platform::IniFile(CheminConfig(contexte.Configuration.RepertoireProg));
    }

    QLayout* CreerPanneau(const cSection& section)
    {
        auto* BT_Print = Bouton("BT_Print", section[2]);
        BT_Print->setIcon(Icone("Fichier_Imprimer"));
        connect(BT_Print, &QPushButton::clicked, this, &TFApercuAvImp::ImprimerDepuisApercu);
        auto* BT_Setup = Bouton("BT_Setup", section[3]);
        BT_Setup->setIcon(Icone("Options_Preferences"));
        connect(BT_Setup, &QPushButton::clicked, this, &TFApercuAvImp::OuvrirPreferences);
        BT_OK = Bouton("BT_OK", Commun[TexteFermer]);
        connect(BT_OK, &QPushButton::clicked, this, &cDialogue::accept);
        Raccourcis({BT_OK, BT_Print, BT_Setup});
        for (QPushButton* bouton : {BT_Print, BT_Setup, BT_OK})
            ScrollBox1->SuivreTouches(bouton);

        // Outil adds its action to ScrollBox1 as it is called, so the order of these calls is that
        // of the pop-up menu: zooms, separator, page turns. The order in the panel is set apart,
        // by the loop below.
        const QList<QWidget*> zooms{
            Outil("BT_ZoomIn", "Zoom In", "Apercu_Agrandir", [this] { Agrandir(); }),
            Outil("BT_ZoomOut", "Zoom Out", "Apercu_Reduire", [this] { Reduire(); }),
            Outil("BT_PageWidth", "Page width", "Apercu_Largeur", [this] { Zoomer(ZoomEnLargeur(20)); }),
            Outil("BT_FullScreen", "Full page", "Apercu_Page", [this] { Zoomer(ZoomPleinePage()); }),
        };
        ScrollBox1->addAction(QString())->setSeparator(true);
        QWidget* suivante = Outil("BT_Page_Suiv", "Next page", "Bar_Next", [this] { Tourner(1); });
        QWidget* precedente = Outil("BT_PagePrec", "Previous page", "Bar_Previous", [this] { Tourner(-1); });
        ScrollBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
        Lib_Page->setAlignment(Qt::AlignCenter);
        // Room for four digits, so that the buttons around it do not shift when the number gains
        // one.
        Lib_Page->setMinimumWidth(fontMetrics().horizontalAdvance("0000"));

        auto* panneau = new QHBoxLayout;
        panneau->setContentsMargins(8, 6, 8, 6);
        panneau->setSpacing(4);
        for (const QList<QWidget*>& groupe : {{BT_Print}, {precedente, Lib_Page, suivante}, zooms}) {
            for (QWidget* controle : groupe)
                panneau->addWidget(controle);
            panneau->addSpacing(16);
        }
        panneau->addStretch();
        panneau->addWidget(CreerBoutonAide(this, Textes, TAide::Apercu));
        panneau->addWidget(BT_Setup);
        panneau->addWidget(BT_OK);
        return panneau;
    }

    /// A button of the panel, with its item in the pop-up menu.
    QWidget* Outil(const char* nom, const char* libelle, const char* icone, const std::function<void()>& faire)
    {
        auto* bouton = Creer<QToolButton>(nom);
        // The button and the menu item share one action, and with it the icon, the label and the
        // handler.
        bouton->setDefaultAction(ScrollBox1->addAction(Icone(icone), libelle, faire));
        bouton->setIconSize({22, 22});
        bouton->setAutoRaise(true);
        bouton->setFocusPolicy(Qt::NoFocus);
        return bouton;
    }

    // The work waits until here because the zoom to the page's width measures the viewport, which
    // is laid out by then. MettreEnPage must come first, as it sets the base size that the zoom is
    // divided by. Qt may show a window again, after minimising for instance; the pagination
    // already made then ends the call early.
    void showEvent(QShowEvent* evenement) override
    {
        cDialogue::showEvent(evenement);
        if (page)
            return;
        MettreEnPage();
        if (std::exchange(etat.PremierApercu, false))
            etat.Zoom = ZoomEnLargeur(27);
        DessinerPage();
    }

    // Close, Escape and the window's own close button all end here, since reject is turned into
    // accept; the placement is therefore saved whichever way the dialog goes.
    void done(int resultat) override
    {
        platform::IniFile ini = Reglages();
        ini.writeString(SectionPlacement, ClePlacement, saveGeometry().toHex().toStdString());
        // Not worth a message: the user hears of an unwritable file when the settings are saved.
        static_cast<void>(ini.save());
        cDialogue::done(resultat);
    }

    /// Escape presses Close.
    void reject() override { accept(); }

    /// After any change of the settings or of the paper, which may leave fewer pages.
    void MettreEnPage()
    {
        page.emplace(contexte.MettreEnPage());
        base = TailleDeBase(page->Page);
        // On page 5 when the new layout has 3 pages, the preview moves to page 3. Nothing is drawn
        // here, so callers follow with DessinerPage.
        PageCourante = std::min(PageCourante, page->NbPages());
    }

    void DessinerPage()
    {
        const cSablier sablier;
        const int largeur = std::max(1, Arrondir(base.width() * etat.Zoom));
        // The height comes from the rounded width rather than from the zoom, which keeps the
        // proportions: 752 x 1080 at 0.5 gives 376, then 540. The floor of 1 avoids an empty image
        // when a tiny viewport yields a zoom near zero or below.
        const QSize taille(largeur, std::max(1, Arrondir(1.0 * largeur * base.height() / base.width())));
        // Rendered in physical pixels and then marked with the ratio: at a ratio of 2, a page of
        // 376 x 540 is drawn with 752 x 1080 pixels and still takes 376 x 540 on screen.
        QImage image = ImageDePage(contexte, *page, PageCourante, taille * devicePixelRatio());
        image.setDevicePixelRatio(devicePixelRatio());
        ScrollBox1->Montrer(std::move(image));
        Lib_Page->setNum(PageCourante);
    }

    void Tourner(int sens)
    {
        if (PageCourante + sens < 1 || PageCourante + sens > page->NbPages())
            return;
        PageCourante += sens;
        DessinerPage();
        ScrollBox1->RevenirEnHaut();
    }

    /// Leaves room for the vertical scroll bar, which a page that wide brings.
    double ZoomEnLargeur(int marge) const
    {
        const int barre = ScrollBox1->verticalScrollBar()->sizeHint().width();
        // maximumViewportSize counts no scroll bars, hence the subtraction. A viewport of 900, a
        // bar of 16 and a margin of 20 leave 864, which over a base of 752 is a zoom of about
        // 1.15.
        return 1.0 * (ScrollBox1->maximumViewportSize().width() - barre - marge) / base.width();
    }

    // The smaller ratio wins, so that both sides fit. For a height of 805 and a base of 752 x
    // 1080, a width of 560.5 would round to 561 and make the page 806 high; half a pixel less
    // gives 560 and 804.
    double ZoomPleinePage() const
    {
        const QSizeF place = ScrollBox1->maximumViewportSize() - QSize(cVuePage::Pourtour, cVuePage::Pourtour);
        // Half a pixel of width less, or its rounding could make the page one pixel too high.
        return std::min(place.width() / base.width(), place.height() / base.height() - 0.5 / base.width());
    }

    // Fitting the page may have gone past a limit; a step towards that limit then does not jump back.
    void Agrandir() { Zoomer(std::max(etat.Zoom, std::min(etat.Zoom * PasDeZoom, ZoomMax))); }
    // From 0.18 a step stops at 0.15; from a fitted 0.1 the inner maximum gives 0.15 and the outer
    // minimum keeps 0.1.
    void Reduire() { Zoomer(std::min(etat.Zoom, std::max(etat.Zoom / PasDeZoom, ZoomMin))); }

    void Zoomer(double zoom)
    {
        // The new zoom is stored in any case, but a step that changes nothing, as at a limit,
        // costs no rendering.
        if (std::exchange(etat.Zoom, zoom) != zoom)
            DessinerPage();
    }

    void ImprimerDepuisApercu()
    {
        Imprimer(this, contexte);
        // The paper may have been changed even when nothing was printed.
        MettreEnPage();
        DessinerPage();
    }

    void OuvrirPreferences()
    {
        if (!preferences) {
            accept();
        } else if (preferences(this)) {
            MettreEnPage();
            DessinerPage();
        }
    }

    // The three references are not copies: what they refer to must outlive the dialog, which is a
    // temporary destroyed before ApercuAvantImpression returns.
    const TContexteImpression& contexte;
    TEtatApercu& etat;
    const TOuvrirPreferences& preferences;

    // Empty until the first show. The other methods dereference it unchecked, so none that draws
    // or turns pages may run earlier.
    std::optional<cPagination> page;
    QSize base;
    int PageCourante = 1;

    cVuePage* ScrollBox1 = Creer<cVuePage>("ScrollBox1");
    QLabel* Lib_Page = Etiquette("Lib_Page", "1");
};

} // namespace

void ApercuAvantImpression(QWidget* parent, const TContexteImpression& contexte, TEtatApercu& etat,
                           const TOuvrirPreferences& preferences)
{
    TFApercuAvImp(parent, contexte, etat, preferences).Executer();
}

QImage ImageDePage(const TContexteImpression& contexte, const cPagination& page, int numero, QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    // The outline of a rectangle falls one pixel beyond its width and height, so without the
    // adjustment the right and bottom edges would be lost.
    peintre.drawRect(image.rect().adjusted(0, 0, -1, -1));

    const QSizeF papier = page.Page * page.Echelle;
    // The smaller scale makes the whole paper fit, and the rest is split evenly. Paper of 210 x
    // 297 in 752 x 1080 pixels gets 3.58 pixels per unit, is 1063.5 high, and leaves about 8
    // pixels above and below.
    const double PixelsParMm = std::min(taille.width() / papier.width(), taille.height() / papier.height());
    const QSizeF reste = QSizeF(taille) - papier * PixelsParMm;
    peintre.translate(reste.width() / 2, reste.height() / 2);
    peintre.scale(PixelsParMm, PixelsParMm);
    ImprimerPage(peintre, contexte, page, numero);
    // The painter must let go of the image before it is returned, as the painter itself is
    // destroyed only afterwards.
    peintre.end();
    return image;
}
