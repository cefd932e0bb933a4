#pragma once

class cMidi;
class cTextes;
class QWidget;

/// Stops playback and lets the user choose each port's device, instrument names and bend limit.
/// True when the engine took new choices.
bool ConfigurerPorts(QWidget* parent, const cTextes& textes, cMidi& midi);
