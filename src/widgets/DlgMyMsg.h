#pragma once

// The editor's message box. Its text is shown as it is, whatever markup it holds.

#include <QString>

class cTextes;
class QWidget;

enum class TGenreMessage { Avertissement, Erreur, Information, Confirmation };
enum class TBoutons { OK, OuiNon, OuiNonAnnuler };
enum class TReponse { OK, Oui, Non, Annuler };

/// Separates two paragraphs of a message.
constexpr const char* Paragraphe = "\n\n";

/// Escape answers Cancel, or No when there is no Cancel button; closing the window always answers Cancel.
TReponse MyMsgDlg(QWidget* parent, const cTextes& textes, const QString& titre, const QString& texte,
                  TGenreMessage genre, TBoutons boutons = TBoutons::OK, TReponse parDefaut = TReponse::Oui);

/// An error under the title "Dlg-Erreur".
void MsgErreur(QWidget* parent, const cTextes& textes, const QString& texte);

/// The error for a value that a dialog cannot accept.
void MsgSaisieIncorrecte(QWidget* parent, const cTextes& textes);

/// A yes-or-no question under the title "Dlg-Confirmation".
bool Confirmer(QWidget* parent, const cTextes& textes, const QString& question, TReponse parDefaut = TReponse::Oui);
