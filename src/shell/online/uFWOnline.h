#pragma once

// The editor's side of the online portal: starting it, the update check and the reminder.

#include <QDateTime>
#include <functional>
#include <optional>

class cTextes;
class QObject;
class QWidget;
struct cConfig;

/// Starts the portal program without waiting for it, and records the day of the visit.
void LancerFWOnline(cConfig& configuration);

/// Some network interface other than loopback is up.
bool ConnexionDistanteActive();

/// Asks the server, in the background, for the date of the latest version. `reponse` is called once, with true only
/// when that date is later than this version's; it is not called when `proprietaire` is gone by then.
void ChercherMiseAJour(QObject* proprietaire, const QString& serveur, std::function<void(bool)> reponse,
                       std::chrono::milliseconds delai = std::chrono::seconds(5));

/// The automatic update check, when it is switched on: offers the portal if there is a newer version.
void VerifierMiseAJour(QWidget* fenetre, const cTextes& textes, cConfig& configuration);
void ProposerMiseAJour(QWidget* fenetre, const cTextes& textes, cConfig& configuration);

/// The days since the last visit, when that is long enough for a reminder.
std::optional<int> JoursSansVisite(const cConfig& configuration, const QDateTime& maintenant);

/// Offers the portal when it has not been visited for the chosen period.
void RappelFWOnline(QWidget* fenetre, const cTextes& textes, cConfig& configuration);
