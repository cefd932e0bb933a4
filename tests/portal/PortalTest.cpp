/*
 * Checks the address the portal asks for, the window that hides its page until it has loaded, and
 * the program itself, run as a separate process against a local server.
 */
#include "Adresses.h"
#include "portal/MainUpdate.h"
#include "support/HttpServer.h"
#include "support/Windows.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int patience = 120'000;
const QStringList editorArguments{"vReg", "20001004", "3.0.0"};
const QString editorRequest = "/FWOnline/FWOnlineReg.asp?V=vReg&DateV=20001004&NumV=3.0.0";

} // namespace

TEST(Portal, NoArgumentCanChangeTheQuery)
{
    // Characters with a meaning in a query are escaped, so "a&b=c" stays one value and "#1"
    // doesn't begin a fragment.
    EXPECT_EQ(AdressePortail("http://host", {"a&b=c", "#1", "3.0 beta"}).toEncoded().toStdString(),
              "http://host/FWOnline/FWOnlineReg.asp?V=a%26b%3Dc&DateV=%231&NumV=3.0%20beta");
    // Arguments left out still give their fields, with empty values.
    EXPECT_EQ(AdressePortail("http://host", {"v"}).query().toStdString(), "V=v&DateV=&NumV=");
}

TEST(Portal, UncoversThePageOnceItHasLoaded)
{
    const HttpServer server("<h1>News</h1>");
    TMainForm window(AdressePortail(server.address(), editorArguments), QUrl("http://home"));
    window.show();
    const QWidget& cover = control(window, "Cache");
    EXPECT_TRUE(cover.isVisible());

    // Waiting runs the event loop, which the page needs in order to load.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cover.isVisible(); }, patience));
    EXPECT_EQ(server.requests.value(0), editorRequest);

    click(window, "SpeedButton1");
    EXPECT_FALSE(window.isVisible());
}

// FW_PROGRAMS names another program folder than the one this test was built in.
TEST(Portal, TheProgramAsksItsServerForThePage)
{
    const HttpServer server("<h1>News</h1>");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the local server as proxy, the request for the built-in address arrives here and needs
    // no outside network.
    environment.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --proxy-server=" + server.address());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("FW_PROGRAMS", QCoreApplication::applicationDirPath()) + "/FWOnline",
                  editorArguments);

    // A proxy is given the whole address.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requests.contains(AdresseServeur + editorRequest); }, patience))
        << program.readAllStandardError().toStdString();
    // The program doesn't end by itself, so it is asked to close and given time to do so.
    program.terminate();
    program.waitForFinished();
}
