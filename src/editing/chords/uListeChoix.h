#pragma once

#include <QListWidget>

/// A compact list that reports what the user chooses, the same line again included, and nothing that the program does.
class cListeChoix : public QListWidget {
    Q_OBJECT

public:
    explicit cListeChoix(const QString& nom = {});

    /// From 0; -1 for none.
    int Choix() const;
    void Choisir(int ligne) { setCurrentRow(ligne); }
    /// Leaves no line selected.
    void Remplir(const QStringList& lignes);
    /// The height that shows that many lines.
    int HauteurPour(int nbLignes) const;

signals:
    void Choisi(int ligne);

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent*) const override;

private:
    int HauteurLigne() const { return fontMetrics().height() + 2; }
    void AnnoncerSiAutre(int ancien);
};
