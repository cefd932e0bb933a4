/*
 * Puts the General, Display and Printing pages into one tabbed dialog and links them to the rest
 * of the program through TServicesPreferences. Each page edits a draft of its own, and the
 * configuration changes when the dialog tells a page to store, on OK, Look or Preview, or when a
 * page saves a preset. Empty number fields are filled in before each of these, since an empty
 * field passes 0 to the draft.
 */
#include "shell/preferences/DlgPref.h"

#include "shell/preferences/uPageAffichage.h"
#include "shell/preferences/uPageGeneral.h"
#include "shell/preferences/uPageImpression.h"
#include "widgets/uDialogue.h"
#include "widgets/uIcones.h"

#include <QBoxLayout>
#include <QTabBar>
#include <QTabWidget>

namespace {

class TFPref : public cDialogue {
public:
    TFPref(QWidget* parent, const cTextes& textes, cConfig& configuration, const TServicesPreferences& services)
        : cDialogue(parent, textes, "TFPref"), services(services)
    {
        const cSection section = Section("DLG_PREF_000");
        const cSection suivi = Section("DLG300_PREF_000");
        const cSection portail = Section("DLG300_FWONLINE_000");
        setWindowTitle(section[1]);

        auto* BT_Look = Bouton("BT_Look", section[61]);
        connect(BT_Look, &QPushButton::clicked, this, &TFPref::BT_LookClick);
        auto* BT_Look_Prt = Bouton("BT_Look_Prt", section[106]);
        connect(BT_Look_Prt, &QPushButton::clicked, this, &TFPref::BT_Look_PrtClick);

        General = new cPageGeneral(configuration, textes, section, suivi, portail, services.OuvrirPortail);
        Display = new cPageAffichage(configuration, textes, section, BT_Look);
        Printing = new cPageImpression(configuration, textes, section, BT_Look_Prt);
        auto* PageControle = Creer<QTabWidget>("PageControle");
        // Connected before the first addTab(), which makes that tab current and emits the signal,
        // so the help topic is set from the start. The cast holds because each tab added below is
        // a cPagePreferences.
        connect(PageControle, &QTabWidget::currentChanged, this, [this, PageControle] {
            DefinirAide(static_cast<cPagePreferences*>(PageControle->currentWidget())->SujetAide());
        });
        for (const auto& [page, position] : {std::pair{General, 2}, {Display, 26}, {Printing, 62}}) {
            PageControle->addTab(page, section[position]);
            connect(page, &cPagePreferences::AvantEnregistrement, this, &TFPref::CompleterChampsVides);
        }
        PageControle->setCurrentWidget(services.Apercu ? General : Printing);
        auto* Image4 = Creer<QLabel>("Image4");
        Image4->setPixmap(Icone("Options_Preferences").pixmap(20, 20));
        PageControle->setCornerWidget(Image4);

        auto* corps = new QVBoxLayout;
        corps->addWidget(PageControle);
        Disposer(corps);
        Raccourcis({BT_OK, BT_Annuler, BT_Look, BT_Look_Prt});
        PremierFocus(PageControle->tabBar());
    }

private:
    // General has no number fields, so it is left out. Filling a field changes its text, which
    // updates the draft and marks the page as modified.
    void CompleterChampsVides()
    {
        Display->CompleterChampsVides();
        Printing->CompleterChampsVides();
    }

    bool Valider() override
    {
        // Has to precede the Modifiee() tests, because it can itself modify a page.
        CompleterChampsVides();
        for (cPagePreferences* page : {General, Display, Printing})
            if (page->Modifiee())
                page->Enregistrer();
        // Enregistrer() leaves the modified flag alone, so it still tells here whether the screen
        // settings changed.
        if (Display->Modifiee())
            services.Redessiner();
        return true;
    }

    void BT_LookClick()
    {
        CompleterChampsVides();
        Display->Enregistrer();
        services.Redessiner();
    }

    void BT_Look_PrtClick()
    {
        // The preview reads the stored settings, so the draft is completed and stored before it
        // opens, even when nothing was modified.
        CompleterChampsVides();
        Printing->Enregistrer();
        if (services.Apercu)
            services.Apercu(this);
        else
            accept();
    }

    // A reference is enough: the dialog is a temporary of DemanderPreferences() and ends before
    // the caller's object does.
    const TServicesPreferences& services;
    cPagePreferences* General = nullptr;
    cPagePreferences* Display = nullptr;
    cPagePreferences* Printing = nullptr;
};

} // namespace

bool DemanderPreferences(QWidget* parent, const cTextes& textes, cConfig& configuration,
                         const TServicesPreferences& services)
{
    return TFPref(parent, textes, configuration, services).Executer();
}
