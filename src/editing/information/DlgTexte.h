#pragma once

#include <optional>
#include <string>

class cTextes;
class QWidget;

/// Asks for the text of a beat; none when the user cancels.
std::optional<std::string> DemanderTexte(QWidget* parent, const cTextes& textes, const std::string& actuel);
