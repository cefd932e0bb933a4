/*
 * Declares a two-state box of fixed size that toggles on a press of any mouse button.
 */
#pragma once

#include <QWidget>

// `TFW_Mix1Piste` casts item offsets to this type, so the order matters.
enum class TMixCheckBoxType { mctView, mctSolo, mctMute };

/// The small View, Solo or Mute switch of a mixer row.
class TFW_MixCheckBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int Cote = 12;

    TFW_MixCheckBox(TMixCheckBoxType style, QWidget* parent);

    bool Checked() const { return checked; }
    void SetChecked(bool coche);

signals:
    void OnChange(bool coche);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override { SetChecked(!checked); }

private:
    TMixCheckBoxType style;
    bool checked = false;
};
