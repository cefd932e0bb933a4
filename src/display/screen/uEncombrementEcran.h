#pragma once

// What the screen draws around a beat, measured as the drawing measures it.

#include "display/layout/uEncombrement.h"
#include "display/screen/uDessinPartition.h"

#include <QFontMetrics>
#include <array>
#include <memory>
#include <optional>

struct cConfig;
struct TDecalagesLettres;

/// Holds the fonts of the screen, which the drawing borrows.
class cEncombrementEcran : public cEncombrement {
public:
    explicit cEncombrementEcran(const cConfig& config) : config(config) {}

    const TPolicesEcran& Polices() const { return *polices; }

    void Preparer(const TParamEcran& parametres) override;
    std::optional<int> LargeurFrettes(const cMesurePiste& cellule) const override;
    void Emprises(const cMesurePiste& cellule, int numAccord, int nbCordes, int yHaut, int position,
                  const TFinAlternative* fin, std::vector<TEmprise>& emprises) const override;
    void Fermer(int yHaut, int position, const TFermeture& fermeture, std::vector<TEmprise>& emprises) const override;

private:
    /// The text of a fret, without the let-ring mark, in its font.
    int LargeurNote(const cNote& note) const;
    /// Half of that, or of the blanks of an empty string, rounded up: where the bend starts.
    int DemiLargeur(const cNote& note) const;
    /// `lieeALaSuivante`: a slide or a slur joins it to a later note of its string.
    void Note(const cNote& note, bool lieeALaSuivante, int y, int position, int decalageBend,
              std::vector<TEmprise>& emprises) const;
    /// The chord stands `retrait` right of its place.
    void AuDessus(const cAccord& accord, int nbCordes, int yHaut, int position, int retrait,
                  const TDecalagesLettres& decalages, std::vector<TEmprise>& emprises) const;

    const cConfig& config;
    TParamEcran param;
    std::unique_ptr<TPolicesEcran> polices;
    /// The widths of plain frets, measured beforehand: a score is mostly made of them.
    std::array<int, 256> largeursChiffres{};
    /// The rows that the ink of a note's text covers, from the centre of its string: plain frets, and all others.
    std::pair<int, int> encreChiffres;
    std::pair<int, int> encreAutres;
    /// Those of ghost notes, in brackets; 0 for one not measured yet.
    mutable std::array<int, 256> largeursFantomes{};
};
