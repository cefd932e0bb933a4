#pragma once

#include <QAbstractScrollArea>
#include <QTimer>

/// The preview's scroll box: a sheet with its shadow, which can be dragged by hand or scrolled with the keys.
class cVuePage : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// The room that the scroll range has beyond the sheet.
    static constexpr int Pourtour = 14;

    cVuePage();

    /// Shows a sheet, and keeps looking at the same part of it.
    void Montrer(QImage feuille);
    const QImage& Image() const { return image; }
    /// Where the sheet is in the viewport.
    QRect PlacerImage() const;
    void RevenirEnHaut();

    /// Page Up, Page Down, Home and End scroll for as long as they are held in that control.
    void SuivreTouches(QWidget* controle) { controle->installEventFilter(this); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { AjusterBarres(); }
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QSize TailleImage() const { return image.deviceIndependentSize().toSize(); }
    void AjusterBarres();
    void Defiler(QPoint pas);
    void ChoisirCurseur(QPoint souris);

    QImage image;
    std::optional<QPoint> PointDepart; ///< where the hand last was, while it holds the sheet
    QPoint PasDefilement;
    QTimer defilement{this};
};
