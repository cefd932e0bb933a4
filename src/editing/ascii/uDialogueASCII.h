#pragma once

#include "widgets/uDialogue.h"

class cImprimante;
class QPlainTextEdit;
class QToolButton;

/// What the import and the export of text tablature share: the text box, and printing it.
class cDialogueASCII : public cDialogue {
protected:
    cDialogueASCII(QWidget* parent, const cTextes& textes, const char* nom, cImprimante& imprimante);

    QToolButton* Outil(const char* nom, const char* icone, const QString& infoBulle);
    /// `BT_Imprimer`, which prints the text as a job named `TitreImpression`.
    QToolButton* OutilImprimer(const QString& infoBulle);
    /// The row of tools above the text box, as the body of the dialog.
    QLayout* AvecMemo(QLayout* outils);

    QPlainTextEdit* const MemoASCII;
    QString TitreImpression;

private:
    cImprimante& imprimante;
};
