#pragma once

// A font or a colour of the preferences: a button that opens its dialog, beside a sample.

#include "settings/uParametres.h"

#include <QLabel>
#include <QToolButton>

class cTextes;

class cChoixStyle : public QWidget {
    Q_OBJECT

signals:
    /// The user confirmed the dialog.
    void Change();

protected:
    cChoixStyle(const QString& nomBouton, const QString& nomExemple);

    /// Shows the dialog; true when it was confirmed.
    virtual bool Demander() = 0;

    QLabel* exemple = new QLabel;
};

class cChoixFonte : public cChoixStyle {
public:
    /// Without `enCouleur` the font is always black.
    cChoixFonte(const QString& role, const cTextes& textes, bool enCouleur);

    const TMyFont& Valeur() const { return fonte; }
    void DefinirValeur(const TMyFont& nouvelle);

private:
    bool Demander() override;

    const cTextes& textes;
    QString role;
    bool enCouleur;
    TMyFont fonte;
};

class cChoixCouleur : public cChoixStyle {
public:
    explicit cChoixCouleur(const QString& role);

    TCouleur Valeur() const { return couleur; }
    void DefinirValeur(TCouleur nouvelle);

private:
    bool Demander() override;

    QString role;
    TCouleur couleur = 0;
};
