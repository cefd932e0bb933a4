#pragma once

#include <QGroupBox>
#include <QIcon>

class QButtonGroup;

/// A framed set of radio buttons, each standing for a code.
class cGroupeRadio : public QGroupBox {
    Q_OBJECT

public:
    explicit cGroupeRadio(const QString& titre, Qt::Orientation sens = Qt::Vertical);

    /// The first button starts ticked.
    void Ajouter(int code, const QString& nom, const QString& texte, const QIcon& image = {});
    int Code() const;
    /// An unknown code changes nothing.
    void Choisir(int code);

signals:
    /// The user clicked a button, even the one that was ticked.
    void Clic();

private:
    QButtonGroup* boutons;
};

/// Sets the titles of group boxes off from their frames, with a blank on each side.
void AererTitres(const QList<QGroupBox*>& groupes);
