/*
 * Shows one HTML page in a dialog that is reused while it stays open, reading the page first so
 * that a failed read leaves an open viewer as it was.
 */
#include "platform/HelpViewer.h"

#include "platform/Files.h"

#include <QDialog>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr const char* viewerName = "HelpViewer";

QDialog* createViewer(QWidget* window)
{
    auto* viewer = new QDialog(window);
    viewer->setObjectName(viewerName);
    // Closing destroys the dialog, so the next showHelp finds none and makes a new one.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->resize(720, 600);

    auto* page = new QTextBrowser;
    page->setFrameShape(QFrame::NoFrame);
    page->document()->setDocumentMargin(18);
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins({});
    layout->addWidget(page);
    return viewer;
}

} // namespace

void showHelp(QWidget* owner, const std::filesystem::path& file, int topic)
{
    const auto html = readFile(file);
    if (!html)
        return;

    // The name and direct parentage pick out this window's own viewer, not one that belongs to a
    // window further down.
    auto* viewer = owner->window()->findChild<QDialog*>(viewerName, Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = createViewer(owner->window());
    auto* page = viewer->findChild<QTextBrowser*>();
    page->setHtml(QString::fromStdString(*html));
    viewer->setWindowTitle(page->documentTitle());
    // Showing comes before the margin is set, because the margin needs the viewport's laid-out
    // height.
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    // A window's height of room after the last topic lets it, too, open with its heading at the top, rather than
    // under the topics before it.
    QTextFrameFormat bottom = page->document()->rootFrame()->frameFormat();
    bottom.setBottomMargin(page->viewport()->height());
    page->document()->rootFrame()->setFrameFormat(bottom);
    page->scrollToAnchor("topic-" + QString::number(topic));
}

} // namespace platform
