/*
 * Finds out whether a newer version exists and offers to start the separate FWOnline program. One
 * path asks a server for the date of the last version, without blocking, and the other counts the
 * days since FWOnline was last started from here. Both end in the same question, and a yes starts
 * the program and stores today's date, from which the next reminder is counted.
 */
#include "shell/online/uFWOnline.h"

#include "Adresses.h"
#include "platform/Text.h"
#include "score/model/uArrondi.h"
#include "settings/uConfig.h"
#include "settings/uRoutines.h"
#include "settings/uTextes.h"
#include "widgets/DlgMyMsg.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// Year first and fixed in width, so comparing two such dates as text also compares them in time.
constexpr const char* FormatDate = "yyyyMMdd";
constexpr int LongueurDate = 8;

// A period that is missing from this table means no reminder at all.
constexpr std::pair<TPeriodeRappel, int> JoursParPeriode[] = {
    {TPeriodeRappel::Quinzaine, 14},
    {TPeriodeRappel::Mois, 30},
    {TPeriodeRappel::Trimestre, 90},
    {TPeriodeRappel::Semestre, 180},
};

bool AnnonceUneVersionRecente(QNetworkReply& page)
{
    constexpr int HttpOK = 200;
    // A request that failed or got no answer in time has no status 200 and counts as no news.
    if (page.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != HttpOK || !page.isOpen())
        return false;
    // A login page of a public network starts with "<", which would sort after any date.
    const QByteArray date = page.read(LongueurDate);
    // The comparison is strict: against 20240301, 20240302 is newer and 20240301 is not.
    return !date.isEmpty() && date[0] >= '0' && date[0] <= '9' && date > DateVersion;
}

void ProposerFWOnline(QWidget* fenetre, const cTextes& textes, cConfig& configuration, const QString& raison,
                      const char* cleQuestion)
{
    const QString texte = raison + " " + textes.Traduire("Mess2FWOnline") + Paragraphe + textes.Traduire(cleQuestion);
    if (MyMsgDlg(fenetre, textes, textes.Traduire("FWOnline"), texte, TGenreMessage::Information, TBoutons::OuiNon) ==
        TReponse::Oui)
        LancerFWOnline(configuration);
}

} // namespace

void LancerFWOnline(cConfig& configuration)
{
    // Started detached, the other program goes on running when this one exits.
    QProcess::startDetached(platform::toQString(configuration.RepertoireProg / "FWOnline"),
                            {"vReg", DateVersion, VersionComplete});
    // Stored at launch alone. Declining the question leaves the old date, so the reminder comes
    // back at the next check.
    configuration.DateLastFWOnline = QDate::currentDate().toString(FormatDate).toStdString();
}

bool ConnexionDistanteActive()
{
    // An interface that is up shows that a network may be there, not that the server can be
    // reached. The loopback is left out because it is up even offline.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& reseau) {
        return reseau.flags().testFlag(QNetworkInterface::IsUp) &&
               !reseau.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

void ChercherMiseAJour(QObject* proprietaire, const QString& serveur, std::function<void(bool)> reponse,
                       std::chrono::milliseconds delai)
{
    // Everything belongs to the owner through this object. If the owner is destroyed first, the
    // request and the timer go with it and the answer is never given.
    auto* client = new QNetworkAccessManager(proprietaire);
    QNetworkReply* page = client->get(QNetworkRequest(QUrl(serveur + "/FWOnline/LastVersion.htm")));
    // The date is all that is needed, so the reply never buffers more than its 8 bytes, however
    // long the page is.
    page->setReadBufferSize(LongueurDate);

    auto* limite = new QTimer(client);
    // Three signals lead here and the first one wins: stopping the timer and disconnecting the
    // reply keep the others from answering again. The page is read before the client is released,
    // and deleteLater() is needed because the call comes from a signal of one of the client's own
    // children.
    const auto conclure = [=, reponse = std::move(reponse)] {
        const bool recente = AnnonceUneVersionRecente(*page);
        limite->stop();
        page->disconnect(client);
        client->deleteLater();
        // The answer may open a message box, which must not run inside the reply's own signal.
        QTimer::singleShot(0, proprietaire, [reponse, recente] { reponse(recente); });
    };
    // Data may arrive in pieces: with 5 bytes it waits, with 8 it concludes without waiting for
    // the end of the page.
    QObject::connect(page, &QNetworkReply::readyRead, client, [page, conclure] {
        if (page->bytesAvailable() >= LongueurDate)
            conclure();
    });
    // This covers errors and pages shorter than a date.
    QObject::connect(page, &QNetworkReply::finished, client, conclure);
    QObject::connect(limite, &QTimer::timeout, client, conclure);
    limite->start(delai);
}

void VerifierMiseAJour(QWidget* fenetre, const cTextes& textes, cConfig& configuration)
{
    if (!configuration.FWOnlineAuto || !ConnexionDistanteActive())
        return;
    // The answer comes after this function has returned, so the texts and the configuration must
    // live at least as long as the window.
    ChercherMiseAJour(fenetre, AdresseServeur, [fenetre, &textes, &configuration](bool recente) {
        if (recente)
            ProposerMiseAJour(fenetre, textes, configuration);
    });
}

void ProposerMiseAJour(QWidget* fenetre, const cTextes& textes, cConfig& configuration)
{
    ProposerFWOnline(fenetre, textes, configuration, textes.Traduire("Mess1FWOnline"), "Mess3FWOnline");
}

std::optional<int> JoursSansVisite(const cConfig& configuration, const QDateTime& maintenant)
{
    const auto* periode =
        std::ranges::find(JoursParPeriode, configuration.FWOnlinePeriod, &std::pair<TPeriodeRappel, int>::first);
    // A stored date that cannot be parsed gives no reminder. It is read in the format
    // LancerFWOnline writes.
    const QDate visite = QDate::fromString(QString::fromStdString(configuration.DateLastFWOnline), FormatDate);
    if (periode == std::end(JoursParPeriode) || !visite.isValid())
        return std::nullopt;

    // The time of day counts as a fraction: a visit on 1 March seen on 15 March at 18:00 gives 14
    // + 0.75 = 14.75 days.
    const double ecoules = static_cast<double>(visite.daysTo(maintenant.date())) +
                           maintenant.time().msecsSinceStartOfDay() / (24 * 3600 * 1000.0);
    // The limit is tested before rounding. For a fortnight, 14.75 passes and is reported as 15,
    // while 13.75 gives nothing although it would round to 14.
    return ecoules >= periode->second ? std::optional(Arrondir(ecoules)) : std::nullopt;
}

void RappelFWOnline(QWidget* fenetre, const cTextes& textes, cConfig& configuration)
{
    if (const auto jours = JoursSansVisite(configuration, QDateTime::currentDateTime()))
        ProposerFWOnline(fenetre, textes, configuration,
                         RemplacerParam1(textes.Traduire("Mess4FWOnline"), QString::number(*jours)), "Mess5FWOnline");
}
