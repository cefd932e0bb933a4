/*
 * Shows, hides and closes a floating tool window while the keyboard stays with its parent window.
 */
#include "editing/palettes/uPalette.h"

#include <QApplication>

cPalette::cPalette(QWidget* fenetre, const char* nom)
    : QWidget(fenetre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(nom);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void cPalette::Montrer(bool visible)
{
    if (visible == isVisible())
        return;
    // Not every window manager heeds the wish to appear without the keyboard.
    const QWidget* active = QApplication::activeWindow();
    // Read before setVisible, which may move the activation; if another application is in front,
    // nothing gets activated.
    const bool rendreClavier = active == this || active == parentWidget();
    setVisible(visible);
    if (rendreClavier)
        parentWidget()->activateWindow();
}

void cPalette::closeEvent(QCloseEvent* evenement)
{
    QWidget::closeEvent(evenement);
    // Deletion comes after this handler, so receivers still find the palette alive.
    emit Fermee();
}
