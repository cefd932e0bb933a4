#pragma once

#include "settings/uTextes.h"
#include "widgets/uAide.h"
#include "widgets/uControles.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <optional>

/// The base of the editor's dialogs: texts from the language patch, named controls, the row of buttons,
/// accelerators, the first focus, help, and the check that keeps the dialog open on bad input.
///
/// A constructor reads its `Section`s, makes its controls, and calls `Disposer`, `Raccourcis` and `PremierFocus`.
class cDialogue : public QDialog {
    Q_OBJECT

public:
    /// Shows the dialog modally; true when it was accepted.
    bool Executer() { return exec() == Accepted; }

    void accept() override;

protected:
    cDialogue(QWidget* parent, const cTextes& textes, const char* nom);

    /// The dialog's next section. The common one has been read already.
    cSection Section(std::string_view nom) { return lecture.Section(nom); }

    /// A control of the dialog, with its object name.
    template <class T, class... TArguments>
    T* Creer(const QString& nom, TArguments&&... arguments)
    {
        auto* controle = ::Creer<T>(nom, std::forward<TArguments>(arguments)...);
        controle->setParent(this);
        return controle;
    }

    /// A label that shows its text as it is; its accelerator leads to `cible`.
    QLabel* Etiquette(const QString& nom, const QString& texte, QWidget* cible = nullptr);
    /// A push button that Enter does not press.
    QPushButton* Bouton(const QString& nom, const QString& texte);
    /// The default button, which runs `Valider`, and the one that Escape presses.
    QPushButton* BoutonAccepter(const QString& nom, const QString& texte);
    QPushButton* BoutonAnnuler(const QString& nom, const QString& texte);

    /// Lays `corps` out above `BT_OK` and `BT_Annuler`; with a topic, the row starts with the help button.
    void Disposer(QLayout* corps, std::optional<TAide> aide = std::nullopt);
    /// The same with other buttons; `aGauche` stand apart from them, beside the help button.
    void Disposer(QLayout* corps, std::optional<TAide> aide, const QList<QWidget*>& boutons,
                  const QList<QWidget*>& aGauche = {});
    /// The topic of F1, for a dialog without a help button.
    void DefinirAide(TAide sujet) { setProperty(ProprieteAide, static_cast<int>(sujet)); }

    /// Gives accelerators, in this order, to buttons, labels and group boxes.
    void Raccourcis(const QList<QWidget*>& controles);
    /// Focuses a control and selects its text.
    static void PremierFocus(QWidget* controle);

    /// The check behind OK.
    virtual bool Valider() { return true; }
    /// Shows the invalid-input box and goes back to the field. Always false: `return Refuser(champ);`
    bool Refuser(QWidget* champ);

    void keyPressEvent(QKeyEvent* evenement) override;

    const cTextes& Textes;

private:
    cLectureTextes lecture;

protected:
    /// The common texts, by `TTexteCommun`.
    const cSection Commun;
    /// Made by the first form of `Disposer`.
    QPushButton* BT_OK = nullptr;
    QPushButton* BT_Annuler = nullptr;
};
