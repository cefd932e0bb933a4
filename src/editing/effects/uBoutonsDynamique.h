#pragma once

#include "score/model/uEffets_Note.h"

#include <QAbstractButton>

/// The toggles `BT_DynaNote_<1 to 8><suffixe>`, from ppp to fff. Grouping and placing them is the dialog's job.
QList<QAbstractButton*> CreerBoutonsDynamique(QWidget* dialogue, TDynamique enfoncee, const QString& suffixe = {});
