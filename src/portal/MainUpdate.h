#pragma once

#include <QUrl>
#include <QWidget>

/// The portal page for the editor's three arguments: its edition, its build date and its version.
QUrl AdressePortail(const QString& serveur, const QStringList& arguments);

/// The one window of FWOnline: the portal page, behind a cover until it has loaded.
class TMainForm : public QWidget {
public:
    TMainForm(const QUrl& portail, const QUrl& accueil);

private:
    QWidget* CreerCache();
    QLayout* CreerPied(const QUrl& accueil);
};
