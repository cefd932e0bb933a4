/*
 * Checks that the help window opens on the requested topic, is reused by the next call and doesn't
 * appear when the file is missing.
 */
#include "platform/HelpViewer.h"
#include "support/Folder.h"

#include <QDialog>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

/// A help file whose topic 12 stands far below the index.
std::string helpFile()
{
    // Topics are found by anchors named "topic-" and the number, and the title becomes the
    // window's title. The 300 paragraphs make the page far taller than the window, so the scroll
    // bar tells which topic is shown.
    std::string html = "<html><head><title>Guitar help</title></head><body><h1><a name=\"topic-0\">Index</a></h1>";
    for (int line = 0; line < 300; ++line)
        html += "<p>Strings, frets and more strings.</p>";
    return html + "<h2><a name=\"topic-12\">Markers</a></h2><p>A marker names a bar.</p></body></html>";
}

} // namespace

TEST(HelpViewer, OpensOneWindowOnTheTopicAskedFor)
{
    const Folder folder;
    const auto file = folder.write("FW_en.hlp", helpFile());
    QWidget window;
    window.resize(400, 300);

    platform::showHelp(&window, file, 0);
    auto* viewer = window.findChild<QDialog*>("HelpViewer");
    ASSERT_NE(viewer, nullptr);
    const auto* page = viewer->findChild<QTextBrowser*>();
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), "Guitar help");
    EXPECT_LT(page->verticalScrollBar()->value(), page->verticalScrollBar()->maximum() / 10);

    // The page found above is still used after this call, which holds only because the same dialog
    // is shown again.
    platform::showHelp(&window, file, 12);
    EXPECT_EQ(window.findChildren<QDialog*>("HelpViewer").size(), 1);
    EXPECT_GT(page->verticalScrollBar()->value(), page->verticalScrollBar()->maximum() / 2);
    // The last topic is short, yet its heading is the first line the window shows.
    EXPECT_EQ(page->cursorForPosition({40, 5}).block().text().toStdString(), "Markers");
}

TEST(HelpViewer, AMissingFileOpensNothing)
{
    const Folder folder;
    QWidget window;
    platform::showHelp(&window, folder / "FW_de.hlp", 0);
    EXPECT_EQ(window.findChild<QDialog*>("HelpViewer"), nullptr);
}
