#pragma once

#include "editing/palettes/uSolfege.h"

#include <QWidget>

struct cConfig;
class cCrayon;

/// The grand staff of the staff palette: the key signature and the notes of the cursor's beat.
class cPortee : public QWidget {
    Q_OBJECT

public:
    /// The staves run on past the notes, so that heads of the second column stand well clear of the palette's edge.
    static constexpr int Largeur = 106;
    static constexpr int Hauteur = 201;

    cPortee(const cPartition& partition, const cConfig& config, QWidget* parent);

    static int YDuPas(int pas) { return 212 - 4 * pas; }
    /// The clefs and the start of their staves, for the strip on the left; the painter's origin is this widget's.
    void DessinerCles(QPainter& peintre, int gauche) const;

signals:
    void PasClique(int pas);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void leaveEvent(QEvent* evenement) override;

private:
    void Surligner(std::optional<int> pas);
    void DessinerPortees(const cCrayon& crayon, int gauche) const;
    void DessinerArmure(const cCrayon& crayon) const;

    const cPartition& partition;
    const cConfig& config;
    std::optional<int> pasSurligne;
};
