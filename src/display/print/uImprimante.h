#pragma once

#include <QFont>
#include <QSizeF>
#include <functional>
#include <memory>

class cTextes;
class QPainter;
class QPrinter;
class QWidget;

/// The program's one printer, which may be a PDF file. Asking the system for its printers can be slow, so nothing is
/// asked before the first use.
class cImprimante {
public:
    /// Draws a sheet, counted from 1, in millimetres from the top left corner of its printable part.
    using TDessinFeuille = std::function<void(QPainter&, int feuille)>;

    cImprimante();
    ~cImprimante();

    QPrinter& Appareil();
    /// The printer's name, or the file that stands for it.
    QString Nom(const cTextes& textes);
    /// The printable part of the paper, in millimetres.
    QSizeF TaillePage();

    /// Shows the printer set-up; true on OK.
    bool Configurer(QWidget* parent, const cTextes& textes);

    /// Runs a job, after asking for the PDF file when there is neither a printer nor a file to print to, or whether to
    /// replace the file chosen in the set-up. False when nothing was printed: the user gave up, or has been told why.
    bool Imprimer(QWidget* parent, const cTextes& textes, const QString& titre, int nbFeuilles,
                  const TDessinFeuille& dessiner);

    /// Shows the system's print dialog and prints plain text line for line, smaller if the paper is too narrow for it.
    bool ImprimerTexte(QWidget* parent, const cTextes& textes, const QString& titre, const QFont& fonte,
                       const QString& texte);

private:
    bool Choisir(QWidget* parent, const cTextes& textes, bool pourImprimer);
    bool VersFichier();
    bool DemanderFichier(QWidget* parent, const cTextes& textes, const QString& titre);
    bool EcrireFichier(int nbFeuilles, const TDessinFeuille& dessiner);

    std::unique_ptr<QPrinter> appareil;
    /// A chosen file serves one job: the next score must not silently replace this one.
    bool fichierChoisi = false;
};
