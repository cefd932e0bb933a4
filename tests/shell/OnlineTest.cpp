/*
 * Checks the search for a newer version, the reminder to visit the portal, the start of the portal
 * program and the about box. The search runs against a local HTTP server and answers through a
 * callback, so a helper waits for that answer. The portal is replaced by a small shell script that
 * writes down its arguments. The date 20001004 links the tests: it is the program's own date and
 * the one that pages are compared with.
 */
#include "platform/Files.h"
#include "platform/Text.h"
#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "shell/online/DlgApropos.h"
#include "shell/online/uFWOnline.h"
#include "support/HttpServer.h"
#include "support/Windows.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

bool offersAnUpdate(const HttpServer& server, std::chrono::milliseconds patience = 60s)
{
    QObject owner;
    // Stays empty until the callback runs, which tells "no answer" from "no update". The wait of
    // 90 seconds exceeds the default patience of 60, so the search gives up by itself first.
    std::optional<bool> answer;
    ChercherMiseAJour(
        &owner, server.address(), [&](bool newer) { answer = newer; }, patience);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 90'000));
    return answer.value_or(false);
}

} // namespace

TEST(UpdateCheck, OffersOnlyALaterDate)
{
    // Dates are compared as text: "2001" is later than "20001004", though smaller as a number. The
    // HTML page would also sort after it, since "<" follows the digits, and must be refused all
    // the same.
    const std::pair<QByteArray, bool> pages[] = {
        {"20001005", true},
        {"2001", true},
        {"20270101" + QByteArray(1'000'000, ' '), true},
        {"20001004 and more", false},
        {"19991231", false},
        {"", false},
        {"<html>Please log in", false},
    };
    for (const auto& [body, offered] : pages) {
        const HttpServer server(body);
        EXPECT_EQ(offersAnUpdate(server), offered) << body.left(20).toStdString();
        EXPECT_EQ(server.requests, QStringList{"/FWOnline/LastVersion.htm"});
    }
}

TEST(UpdateCheck, StaysSilentOnAnErrorAndGivesUpOnASilentServer)
{
    // The body would pass for a later date, so only the status 404 can prevent an offer.
    EXPECT_FALSE(offersAnUpdate(HttpServer("40400000", 404)));
    EXPECT_FALSE(offersAnUpdate(HttpServer(std::nullopt), 100ms));
}

TEST(PortalReminder, ComesOnceThePeriodHasPassed)
{
    const QDateTime evening(QDate(2001, 3, 15), QTime(21, 0));
    // At nine in the evening the count is one above the difference of the dates: March 1 to March
    // 15 gives 15, which just reaches the fortnight, while March 2 gives 14 and stays silent. An
    // unreadable date gives no reminder.
    const std::tuple<TPeriodeRappel, const char*, std::optional<int>> cases[] = {
        {TPeriodeRappel::Quinzaine, "20010301", 15},        {TPeriodeRappel::Quinzaine, "20010302", std::nullopt},
        {TPeriodeRappel::Trimestre, "20001004", 163},       {TPeriodeRappel::Semestre, "20001004", std::nullopt},
        {TPeriodeRappel::Jamais, "19900101", std::nullopt}, {TPeriodeRappel::Mois, "2000x399", std::nullopt},
    };
    for (const auto& [period, lastVisit, days] : cases)
        EXPECT_EQ(JoursSansVisite({.FWOnlinePeriod = period, .DateLastFWOnline = lastVisit}, evening), days)
            << lastVisit;
}

TEST(PortalReminder, YesStartsThePortalWithItsThreeArgumentsAndRecordsTheDay)
{
    const QTemporaryDir temporary;
    // The space and the shell marks in the name show that the path reaches the system unchanged,
    // without a shell reading it.
    const std::filesystem::path folder = platform::toPath(temporary.path()) / "a folder; $(with) marks";
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(platform::writeFileSafely(folder / "FWOnline", "#!/bin/sh\nprintf '<%s>' \"$@\" > \"$0.arguments\"\n"));
    std::filesystem::permissions(folder / "FWOnline", std::filesystem::perms::owner_all);
    cConfig settings{.RepertoireProg = folder};
    const cTextes texts;

    User user;
    user.expectMessage("You have not visited", "BT_Non").expectMessage("A new version", "BT_Oui");
    RappelFWOnline(nullptr, texts, settings);
    // Answering no must not record today as a visit.
    EXPECT_EQ(settings.DateLastFWOnline, "20001004");
    ProposerMiseAJour(nullptr, texts, settings);

    // The program runs on its own, so its file is polled until the content is complete and not
    // merely until it exists.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return platform::readFile(folder / "FWOnline.arguments") == "<vReg><20001004><3.0.0>"; }, 60'000));
    EXPECT_EQ(JoursSansVisite(settings, QDateTime::currentDateTime()), std::nullopt);
}

TEST(AboutBox, ShowsTheVersionAndItsDate)
{
    User user;
    user.expect("TFApropos", [](QDialog& box) {
        EXPECT_EQ(control<QLabel>(box, "Version").text(), "Version 3.0");
        EXPECT_EQ(control<QLabel>(box, "SousVersion").text(), "3.0.0 (10/04/2000)");
        click(box, "BT_OK");
    });
    AfficherApropos(nullptr, cTextes());
}
