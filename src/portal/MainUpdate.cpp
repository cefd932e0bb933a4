/*
 * Builds the address of the portal page and the window that shows it. The constructor stacks a
 * cover over a browser view, puts a footer under both, then starts the load; the cover goes when
 * that load finishes. No pointer is kept in a field: Qt's parent tree owns the parts and deletes
 * them with the window.
 */
#include "portal/MainUpdate.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QWebEngineView>

QUrl AdressePortail(const QString& serveur, const QStringList& arguments)
{
    // Percent-encoding keeps a `&` or a space inside an argument from breaking the query: "1 & 2"
    // becomes "1%20%26%202". `value` gives an empty string for a rank that is not there, so a lone
    // argument still yields an address, with DateV and NumV empty.
    const auto argument = [&](int rang) { return QUrl::toPercentEncoding(arguments.value(rang)); };
    return QUrl::fromEncoded(serveur.toUtf8() + "/FWOnline/FWOnlineReg.asp?V=" + argument(0) + "&DateV=" + argument(1) +
                             "&NumV=" + argument(2));
}

TMainForm::TMainForm(const QUrl& portail, const QUrl& accueil)
{
    setObjectName("MainForm");
    setWindowTitle("FW Online");
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(604, 467);

    // A view's default profile is off the record: no history, no cache and no file.
    auto* navigateur = new QWebEngineView;
    navigateur->setObjectName("WebBrowser");
    QWidget* cache = CreerCache();

    auto* pile = new QStackedLayout;
    auto* ensemble = new QVBoxLayout(this);
    ensemble->setContentsMargins({});
    ensemble->setSpacing(0);
    ensemble->addLayout(pile, 1);
    ensemble->addLayout(CreerPied(accueil));
    // Both widgets stay visible in this mode, and the current one is raised above the other.
    pile->setStackingMode(QStackedLayout::StackAll);
    pile->addWidget(navigateur);
    pile->addWidget(cache);
    pile->setCurrentWidget(cache);

    // The signal also comes after a failed load, so the cover does not stay up for ever.
    connect(navigateur, &QWebEngineView::loadFinished, cache, &QWidget::hide);
    navigateur->load(portail);
}

QWidget* TMainForm::CreerCache()
{
    auto* cache = new QLabel("Connecting to FW Online,\nplease wait...");
    cache->setObjectName("Cache");
    cache->setAlignment(Qt::AlignCenter);
    cache->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this fill the browser underneath would show through the label.
    cache->setAutoFillBackground(true);
    QPalette couleurs = cache->palette();
    couleurs.setColor(QPalette::Window, Qt::white);
    couleurs.setColor(QPalette::WindowText, Qt::darkGray);
    cache->setPalette(couleurs);
    return cache;
}

QLayout* TMainForm::CreerPied(const QUrl& accueil)
{
    auto* version = new QLabel("FW Online v1.0");
    version->setObjectName("Label1");
    QPalette couleurs = version->palette();
    couleurs.setColor(QPalette::WindowText, Qt::darkGray);
    version->setPalette(couleurs);

    auto* quitter = new QToolButton;
    quitter->setObjectName("SpeedButton1");
    quitter->setText("Exit");
    quitter->setAutoRaise(true);
    quitter->setFixedSize(72, 24);
    connect(quitter, &QToolButton::clicked, this, &QWidget::close);

    auto* lien = new QLabel(QString("<a href=\"%1\">%1</a>").arg(accueil.toString().toHtmlEscaped()));
    lien->setObjectName("Label2");
    lien->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(lien, &QLabel::linkActivated, this, [accueil] { QDesktopServices::openUrl(accueil); });

    auto* pied = new QHBoxLayout;
    pied->setContentsMargins(6, 0, 6, 0);
    pied->addWidget(version, 1);
    pied->addWidget(quitter);
    pied->addWidget(lien, 1);
    return pied;
}
