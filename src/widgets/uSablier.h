#pragma once

#include <QCursor>
#include <QGuiApplication>

/// Shows the busy cursor while it lives.
class cSablier {
public:
    cSablier() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~cSablier() { QGuiApplication::restoreOverrideCursor(); }
    cSablier(const cSablier&) = delete;
    cSablier& operator=(const cSablier&) = delete;
};
