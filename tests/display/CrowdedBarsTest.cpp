// Dense bars on screen: what each beat draws keeps clear of what the others draw.

#include "display/screen/uDessinMesure.h"
#include "display/screen/uEncombrementEcran.h"
#include "display/screen/uPlaceLettres.h"

#include "platform/Fonts.h"

#include "settings/uConfig.h"
#include "settings/uTextes.h"
#include "support/Scores.h"

#include <QFontMetrics>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

using Decorate = std::function<void(cMesurePiste&)>;
using Settings = std::function<void(TParamEcran&)>;

// Frets are listed from string 1 to string 6, the reverse of the usual way of writing a chord: Am,
// x02210 from the low string, is {0, 1, 2, 2, 0, CordeMuette}. The barres are computed last, once
// the frets are in place.
TDiagrammeAccord chord(const char* name, TFrettesDiagramme frets)
{
    TDiagrammeAccord diagram;
    diagram.Fondamentale = 0;
    diagram.Nom = name;
    diagram.Frettes = frets;
    diagram.CalculerBarres();
    return diagram;
}

/// The rhythm guitarist's bar: Am, C, G and D, a quarter each.
void amCGD(cMesurePiste& bar)
{
    const TDiagrammeAccord chords[] = {
        chord("Am", {{0, 1, 2, 2, 0, CordeMuette}}),
        chord("C", {{0, 1, 0, 2, 3, CordeMuette}}),
        chord("G", {{3, 0, 0, 0, 2, 3}}),
        chord("D", {{2, 3, 2, 0, CordeMuette, CordeMuette}}),
    };
    // Beats count from 1 and the array from 0, hence beat - 1. The bar must already hold at least
    // four beats.
    for (int beat = 1; beat <= 4; ++beat)
        bar.Accords[beat].Diagramme.Assurer().Accord = chords[beat - 1];
}

void text(cMesurePiste& bar, int beat, const char* words)
{
    bar.Accords[beat].Texte.Assurer().Texte = words;
}

// Amounts count a whole tone as 100, so 50 is a semitone and 150 a tone and a half. The bend is
// stored with the effects of the note, not with those of the beat, so a test can remove a beat's
// effects and keep its bends. The string has to be one that the beat plays.
void bend(cMesurePiste& bar, int beat, int string, int amount)
{
    bar.Accords[beat].Notes[string].Effets.Assurer().Bend = cEffet_Bend::Simple(amount);
}

// The fret is narrowed to eight bits, so it has to lie between 0 and 255.
void grace(cMesurePiste& bar, int beat, int string, int fret)
{
    bar.Accords[beat].Notes[string].Effets.Assurer().Appogiature =
        cEffet_Appogiature{.Frette = static_cast<std::uint8_t>(fret), .Dynamique = TDynamique::p, .Duree = 3};
}

void slide(cMesurePiste& bar, int beat, int string)
{
    bar.Accords[beat].Notes[string].Effets.Assurer().Glisse = true;
}

// Marks the first of the two notes. A pull-off is set in the same way: 19p17 is a hammer on the
// 19.
void hammer(cMesurePiste& bar, int beat, int string)
{
    bar.Accords[beat].Notes[string].Effets.Assurer().Hammer = true;
}

// A bar to be laid out, as notation plus what the notation does not say. `decorate` is called
// without a test, so a bar with nothing to add still needs an empty lambda, while `settings` may
// stay empty and is tested before each call.
struct DenseBar {
    const char* name;
    const char* notation;
    Decorate decorate;
    int ending = 0; ///< the last pass of the alternate ending that the bar is
    Settings settings = {};
};

const char* const amCGDNotation = "0/1+1/2+2/3 0/1+1/2+0/3 3/1+0/2+0/3 2/1+3/2+2/3";

// Puts several kinds of item into one bar of four beats: a diagram and a text on each beat, bends
// on 1 and 3, a slap on 2, a mix change on 3 and a pinch harmonic on 4. A test that compares kinds
// then has something of nearly each of them to find.
void amCGDWithTexts(cMesurePiste& bar)
{
    amCGD(bar);
    const char* words[] = {"Verse", "Chorus", "Bridge", "Solo"};
    for (int beat = 1; beat <= 4; ++beat)
        text(bar, beat, words[beat - 1]);
    bend(bar, 1, 1, 100);
    bend(bar, 3, 1, 150);
    bar.Accords[4].Effets.Assurer().HarmoniqueArtificielle = true;
    bar.Accords[2].Effets.Assurer().TapSlapPop = TTapSlapPop::Slap;
    // The table keeps its default values; holding one is what gives the beat a mix change.
    bar.Accords[3].TableMix.Assurer();
}

// The first entry is also taken by index in the test of clicks, which counts on its four beats, on
// the text of beat 2 and on chords wide enough to push the beats apart. New bars belong after it.
const DenseBar denseBars[] = {
    {"Am C G D with a text and a bend", "0/1+1/2+2/3 0/1+1/2+0/3 3/1+0/2+0/3 2/1+3/2+2/3",
     [](cMesurePiste& bar) {
         amCGD(bar);
         text(bar, 2, "Verse");
         bend(bar, 1, 1, 100);
         bend(bar, 3, 1, 150);
     }},
    {"Am C G D with a text on each beat", amCGDNotation, amCGDWithTexts},
    // The first diagram steps aside for the ending's number, and takes its text and bend amount along.
    {"An alternate ending of Am C G D with texts", amCGDNotation, amCGDWithTexts, 2},
    {"Chord names alone", "0/1 1/2 3/1 2/1",
     [](cMesurePiste& bar) {
         amCGD(bar);
         text(bar, 1, "Intro");
         bend(bar, 3, 1, 100);
         // A chord of the user's own without a fingering shows its name alone.
         for (cAccord& beat : bar.Accords) {
             // Each beat's diagram is dereferenced here, so amCGD must have run first, and the bar
             // can have no beat beyond the four that it fills.
             beat.Diagramme->Accord.Frettes = TDiagrammeAccord{}.Frettes;
             beat.Diagramme->Accord.Fondamentale = AccordPerso;
         }
         bar.Accords[1].Diagramme->Accord.Nom = "Am7add9";
     }},
    {"Sixteenths of two-digit frets",
     "12/1+14/2:16 15/1+17/2:16 12/1+14/2:16 15/1+17/2:16 12/3:16 14/3:16 12/3:16 "
     "14/3:16 17/1:16 15/1:16 14/1:16 12/1:16 10/2:16 12/2:16 13/2:16 12/2:16",
     [](cMesurePiste& bar) { bend(bar, 9, 1, 50); }},
    // Written taller than the strings stand apart, a number reaches the next beat's on the string beside it.
    {"Sixteenths of two-digit frets in a large font, across two strings",
     "12/1:16 14/1:16 15/2:16 17/2:16 17/1:16 19/1:16 20/1:16 17/1:16 15/2:16 17/2:16 15/2:16 14/2:16 12/1",
     [](cMesurePiste& bar) { bend(bar, 13, 1, 100); }, 0, [](TParamEcran& p) { p.FontNotes.Size = 12; }},
    {"Am C G D with a bend by each name", amCGDNotation,
     [](cMesurePiste& bar) {
         amCGD(bar);
         for (int beat = 1; beat <= 4; ++beat)
             bend(bar, beat, 1, 100);
     }},
    {"Grace notes after a strum", "0/1+1/2+0/3+2/4:8 3/1:8 0/1+1/2+0/3+2/4:8 3/1:8 3/1:8 5/1:8 3/1:8 5/1:8",
     [](cMesurePiste& bar) {
         for (const int beat : {1, 3})
             bar.Accords[beat].Effets.Assurer().BrushDown = 60;
         for (const int beat : {2, 4, 6})
             grace(bar, beat, 1, 12);
     }},
    {"Texts on every eighth", "3/1:8 5/1:8 7/1:8 8/1:8 7/1:8 5/1:8 3/1:8 2/1:8",
     [](cMesurePiste& bar) {
         // Short and long texts alternate, so that each long one has a neighbour on both sides or
         // the end of the bar to keep clear of.
         for (int beat = 1; beat <= 8; ++beat)
             text(bar, beat, beat % 2 ? "slow" : "then faster");
         bar.Accords[5].Effets.Assurer().CoupVB = 50;
         bar.Accords[6].Effets.Assurer().HarmoniqueArtificielle = true;
     }},
};

struct Views {
    const char* name;
    TVue view;
};

// The page view has to stay first, as the tests that need a single view take views[0]. The names
// only serve the failure messages.
const Views views[] = {
    {"page", {.Largeur = 1200}},
    {"linear", {.ModePage = false, .Largeur = 1200}},
    {"multitrack", {.Multipiste = true, .Largeur = 1200}},
};

/// A score whose second bar is the dense one, with a plain track under it for the multitrack view.
cPartition scoreWith(const DenseBar& dense)
{
    // The dense bar sits between two light ones, so its neighbours are there to be laid out too.
    // Decorating comes after parsing, since it reaches into beats that the notation has created.
    // An ending of 0 leaves the bar outside any alternate ending.
    cPartition score = scoreOf(std::string("0/1 0/1 0/1 0/1 | ") + dense.notation + " | 0/1:1");
    dense.decorate(score.MesurePiste(2, 1));
    score.Mesures[2].Repetition = dense.ending;
    // The lower track's second bar is a half note and two quarters, so its beats fall together
    // with quarters 1, 3 and 4 of a dense bar in quarters.
    // WhatTwoBeatsDrawStaysThreePixelsApartInAnyView relies on this rhythm.
    addTrack(score, "0/6:1 | 0/6:2 0/6 0/6 | 0/6:1");
    return score;
}

/// The bar drawn on its own, with only the beats kept that `keep` allows; the others are silent and invisible, at
/// the places that the whole bar's layout gave them.
struct Drawing {
    cConfig config;
    cTextes texts;
    // Built from `config`, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    cEncombrementEcran measure{config};

    Drawing()
    {
        // Stems and beams join beats, and belong to none of them.
        config.ParamEcran.AffRyt = false;
        config.ParamEcran.AffNum = false;
    }

    // The layout was computed from the whole score, while the scene holds the stripped copy, so
    // the beats that remain are drawn where the crowded bar put them. Passing `fonts` changes the
    // drawing without touching the layout, which lets a caller recolour the fret numbers and
    // compare the two images pixel by pixel.
    QImage draw(const cPartition& score, const cMiseEnPage& layout, int bar, const std::function<bool(int)>& keep,
                const TPolicesEcran* fonts = nullptr)
    {
        cPartition stripped = score;
        TListe<cAccord>& beats = stripped.MesurePiste(bar, 1).Accords;
        // A silenced beat keeps its number of strings and its rhythm, so the bar still has the
        // same beats, and the positions in the layout still match them one for one.
        for (int beat = 1; beat <= beats.Nombre(); ++beat)
            if (!keep(beat))
                beats[beat] = cAccord(beats[beat].Notes.Nombre(), beats[beat].Rythme());

        // Diagrams and texts rise above the top of the system. The margin gives them room, and the
        // painter is shifted by the same amount, so row y of the image is row y - 120 of the
        // layout. The extra columns on the right catch what runs past the bar line.
        constexpr int Above = 120;
        QImage image(layout.XFin(bar) + 120, layout.HauteurSysteme() + Above, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(0, Above);
        const TScene scene{stripped, layout, config, texts, fonts ? *fonts : measure.Polices()};
        cDessinMesure(painter, scene, bar, 1, 0).DessinerMesure();
        return image;
    }
};

/// The pixels that a beat draws and the bar alone does not; the white that clears a string behind a number is no ink.
std::vector<bool> inkOf(const QImage& beat, const QImage& bare, QRgb background)
{
    // Both images have to come from the same layout and bar, since they are compared at equal
    // coordinates. Strings and bar lines are in both and so drop out.
    std::vector<bool> ink(static_cast<std::size_t>(beat.width() * beat.height()));
    for (int y = 0; y < beat.height(); ++y)
        for (int x = 0; x < beat.width(); ++x) {
            const QRgb pixel = beat.pixel(x, y);
            // The alpha is forced to opaque on both sides of the last comparison, so only the
            // colour decides whether a pixel is background.
            ink[static_cast<std::size_t>(y * beat.width() + x)] =
                qAlpha(pixel) > 0 && pixel != bare.pixel(x, y) && (pixel | 0xFF000000) != (background | 0xFF000000);
        }
    return ink;
}

using Xs = std::vector<int>;

// The result counts from 0 and beats from 1: beat n stands at index n - 1.
Xs xsOf(const cMiseEnPage& layout, int bar, int track = 1)
{
    const TListe<int> xs = layout.XAccords(bar, track);
    return {xs.begin(), xs.end()};
}

/// A kind of item, told apart by the colour setting that only it uses, or by the red of a mix change's square.
struct Kind {
    // `paint` sets the one colour that belongs to the kind, and `channel` is the mask that finds
    // its pixels afterwards. The default mask matches the 0x00FF00 that the ink functions paint
    // with. The mix change has no colour setting, so its `paint` does nothing and its mask looks
    // for red instead.
    const char* name;
    void (*paint)(TParamEcran&, TCouleur);
    QRgb channel = 0x00FF00;
};

// The tests pick kinds by position: 0 for frets, 1 for texts, 3 for diagrams and 4 for effects. A
// kind put in before the last one would shift those indices.
const Kind kinds[] = {
    {"frets and grace notes", [](TParamEcran& p, TCouleur c) { p.FontNotes.Color = c; }},
    {"beat texts", [](TParamEcran& p, TCouleur c) { p.FontTxt.Color = c; }},
    {"chord names alone", [](TParamEcran& p, TCouleur c) { p.FontAcc.Color = c; }},
    {"diagrams and their names", [](TParamEcran& p, TCouleur c) { p.ColDiag = c; }},
    {"bends, strums and effect letters", [](TParamEcran& p, TCouleur c) { p.ColEff = c; }},
    {"mix changes", [](TParamEcran&, TCouleur) {}, 0xFF0000},
};

/// The pixels that one kind of item inks in the bars of `drawn` from `bar` to `lastBar`, at the places that the layout
/// of `laidOut` gives. It is drawn in `colour`, a mix change's square is red, and all else is black on black, adding
/// light, so that what is drawn after it hides none of it.
QImage imageOfKind(const cPartition& laidOut, const cPartition& drawn, const TVue& view, int bar, const Kind& kind,
                   TCouleur colour, const Settings& settings = {}, int lastBar = 0)
{
    // A lastBar of 0, the default, means that `bar` alone is drawn.
    lastBar = std::max(bar, lastBar);
    cConfig config;
    TParamEcran& p = config.ParamEcran;
    p.AffRyt = false;
    p.AffNum = false;
    // Runs after the two switches above, so a caller can turn the bar numbers on again, and before
    // the colours below, so that no setting can bring back a colour that has to be black.
    if (settings)
        settings(p);
    p.ColBackG = p.ColRythm = p.ColLines = p.ColBadBar = 0;
    // All kinds are blackened first and the wanted one is painted afterwards; the other way round,
    // the loop would black it out again. It also lets `kind` be one that is not in `kinds`.
    for (const Kind& other : kinds)
        other.paint(p, 0);
    kind.paint(p, colour);
    cEncombrementEcran measure(config);
    const cMiseEnPage layout(laidOut, p, view, &measure);

    constexpr int Above = 120;
    QImage image(layout.XFin(lastBar) + 120, layout.HauteurSysteme() + Above, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the image is returned.
        QPainter painter(&image);
        // Plus adds the channels of what is drawn to what is there and stops at 255. Black
        // therefore changes nothing, whatever order items are drawn in, and two strokes of 64 on
        // one pixel give 128.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        painter.translate(0, Above);
        const cTextes texts;
        const TScene scene{drawn, layout, config, texts, measure.Polices()};
        for (int drawnBar = bar; drawnBar <= lastBar; ++drawnBar)
            cDessinMesure(painter, scene, drawnBar, 1, 0).DessinerMesure();
    }
    return image;
}

std::vector<bool> inkOfKind(const cPartition& laidOut, const cPartition& drawn, const TVue& view, int bar,
                            const Kind& kind, const Settings& settings = {})
{
    // Callers compare the results for several kinds index by index. That holds as long as laidOut,
    // view, bar and settings are the same, since the size of the image and the places in it come
    // from the layout.
    const QImage image = imageOfKind(laidOut, drawn, view, bar, kind, 0x00FF00, settings);
    std::vector<bool> ink(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink[static_cast<std::size_t>(y * image.width() + x)] = (image.pixel(x, y) & kind.channel) != 0;
    return ink;
}

/// The pixels that one kind of item inks, with where the layout put the beats and the strings.
struct KindInk {
    // Has to be set before height() is called, which divides by it. Pixels are stored row after
    // row, `width` to a row.
    int width = 0;
    std::vector<bool> pixels;
    Xs xs;                    ///< of the first bar drawn
    std::vector<int> strings; ///< the rows of the strings, from string 1

    // Columns outside the image and rows above it count as blank, so a scan around a number need
    // not check its edges there. The row has to be less than height().
    bool at(int x, int y) const
    {
        return x >= 0 && x < width && y >= 0 && pixels[static_cast<std::size_t>(y * width + x)];
    }
    int height() const { return static_cast<int>(pixels.size()) / width; }
};

/// The same, in the bars from `bar` to `lastBar`.
KindInk inkOfKindIn(const cPartition& laidOut, const cPartition& drawn, const TVue& view, int bar, int lastBar,
                    const Kind& kind, const Settings& settings = {})
{
    // Gives the pixels first, then lays the score out a second time to learn the positions,
    // because imageOfKind keeps its layout to itself.
    const QImage image = imageOfKind(laidOut, drawn, view, bar, kind, 0x00FF00, settings, lastBar);
    KindInk ink{image.width(), std::vector<bool>(static_cast<std::size_t>(image.width() * image.height())), {}, {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink.pixels[static_cast<std::size_t>(y * image.width() + x)] = (image.pixel(x, y) & kind.channel) != 0;

    // Where the layout of those settings puts the beats and the strings.
    cConfig config;
    // The same switches in the same order as in imageOfKind. If they differed, the beats and
    // strings reported here would not be where the pixels show them.
    config.ParamEcran.AffRyt = false;
    config.ParamEcran.AffNum = false;
    if (settings)
        settings(config.ParamEcran);
    cEncombrementEcran measure(config);
    const cMiseEnPage layout(laidOut, config.ParamEcran, view, &measure);
    ink.xs = xsOf(layout, bar);
    // Has to equal the margin in imageOfKind, or each row below would be off by the difference.
    constexpr int Above = 120;
    const int nbStrings = laidOut.Pistes[1].NbCordes;
    // A string's row is the margin, plus the height of the systems above, plus its place within
    // its own system. String n ends up at index n - 1.
    for (int string = 1; string <= nbStrings; ++string)
        ink.strings.push_back(Above + layout.Systeme(bar, 1) * layout.HauteurSysteme() +
                              layout.YCorde(string, nbStrings));
    return ink;
}

/// The fewest blank columns, in any row, from what `left` inks to what `right` inks right of it.
int blankColumnsBetween(const KindInk& left, const KindInk& right)
{
    // Stays at the largest int when no row has ink of `right` after ink of `left`, so any minimum
    // that a test asks for is then met. Both inks have to come from images of the same size.
    int fewest = std::numeric_limits<int>::max();
    for (int y = 0; y < left.height(); ++y) {
        int lastLeft = -1;
        for (int x = 0; x < left.width; ++x) {
            // Looked at before lastLeft moves on to this column, so a pixel that both ink is
            // measured from the ink of `left` before it. With `left` last inked at column 10 and
            // `right` at 14, the result is 14 - 10 - 1 = 3.
            if (right.at(x, y) && lastLeft >= 0)
                fewest = std::min(fewest, x - lastLeft - 1);
            if (left.at(x, y))
                lastLeft = x;
        }
    }
    return fewest;
}

// Kept out of `kinds`, whose images are drawn without bar numbers. It needs settings that turn
// AffNum on.
const Kind barNumbersAndRepeatCounts{"bar numbers and repeat counts", [](TParamEcran& p, TCouleur c) {
                                         p.FontNum.Color = c;
                                         p.FontRenv.Color = c;
                                     }};

} // namespace

TEST(CrowdedBars, NoTwoItemsOfOneBeatDrawOnEachOtherInAnyView)
{
    for (const DenseBar& dense : denseBars)
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(dense.name) + ", " + viewName + " view");
            const cPartition score = scoreWith(dense);
            // One mask for each kind, in the order of `kinds`, so an index into one is an index
            // into the other. Each mask covers the whole bar, so items of different beats are
            // compared as well.
            std::vector<std::vector<bool>> inks;
            for (const Kind& kind : kinds)
                inks.push_back(inkOfKind(score, score, view, 2, kind, dense.settings));

            std::set<std::pair<std::string, std::string>> meetings;
            // Starting `other` after `one` takes each pair once, 15 pairs for the six kinds. The
            // set keeps a pair only once however many pixels it shares, and a failure prints the
            // names of the kinds that met.
            for (std::size_t pixel = 0; pixel < inks[0].size(); ++pixel)
                for (std::size_t one = 0; one < inks.size(); ++one)
                    for (std::size_t other = one + 1; other < inks.size(); ++other)
                        if (inks[one][pixel] && inks[other][pixel])
                            meetings.insert({kinds[one].name, kinds[other].name});
            EXPECT_EQ(meetings, (std::set<std::pair<std::string, std::string>>{}));
        }
}

TEST(CrowdedBars, TheNameUnderALargerDiagramKeepsClearOfTheNumbersBendsLettersAndWavesUnderIt)
{
    const DenseBar chords{"Am C G D, each bent, shaken and with a pinch harmonic", amCGDNotation,
                          [](cMesurePiste& bar) {
                              amCGD(bar);
                              for (int beat = 1; beat <= 4; ++beat) {
                                  bend(bar, beat, 1, 100);
                                  bar.Accords[beat].Effets.Assurer().Vibrato = true;
                              }
                              // The arrow is enough here, as the loop above has already given each
                              // beat its effects.
                              bar.Accords[2].Effets->HarmoniqueArtificielle = true;
                          }};
    const Kind& diagrams = kinds[3];
    for (const TTailleDiagramme size : {TTailleDiagramme::Moyen, TTailleDiagramme::Grand})
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(viewName) + " view, diagrams of size " + std::to_string(static_cast<int>(size)));
            const cPartition score = scoreWith(chords);
            const Settings sized = [size](TParamEcran& p) { p.TypeDiag = size; };
            const std::vector<bool> chordInk = inkOfKind(score, score, view, 2, diagrams, sized);
            std::set<std::string> met;
            // The kinds are told apart by address, which works because `diagrams` is a reference
            // into the array and not a copy.
            for (const Kind& kind : kinds)
                if (&kind != &diagrams) {
                    const std::vector<bool> ink = inkOfKind(score, score, view, 2, kind, sized);
                    for (std::size_t pixel = 0; pixel < ink.size(); ++pixel)
                        if (ink[pixel] && chordInk[pixel])
                            met.insert(kind.name);
                }
            EXPECT_EQ(met, std::set<std::string>{});
        }
}

TEST(CrowdedBars, ALetterThatStepsPastItsChordKeepsClearOfABendAmountThatStayed)
{
    // Wide numbers set their bends' amounts clear of the chord names, where the letters moved past a name would land.
    const Settings largeFrets = [](TParamEcran& p) { p.FontNotes.Size = 12; };
    const DenseBar chords{"Am C G D, each bent, with a slap and a pinch harmonic", amCGDNotation,
                          [](cMesurePiste& bar) {
                              amCGD(bar);
                              for (int beat = 1; beat <= 4; ++beat)
                                  bend(bar, beat, 1, 100);
                              bar.Accords[2].Effets.Assurer().TapSlapPop = TTapSlapPop::Slap;
                              bar.Accords[4].Effets.Assurer().HarmoniqueArtificielle = true;
                          }};
    // Drawn faintly and added up, so that where a letter falls on a bend's ink the sum tells.
    constexpr TCouleur Faint = 0x004000;
    const Kind& effects = kinds[4];
    for (const Settings& settings : {Settings{}, largeFrets})
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(viewName) + " view" + (settings ? ", large fret numbers" : ""));
            const cPartition score = scoreWith(chords);
            // Removing the beats' effects takes away the slap and the pinch harmonic. The bends
            // belong to the notes and remain, so this copy shows the bend ink alone.
            cPartition unlettered = score;
            for (cAccord& beat : unlettered.MesurePiste(2, 1).Accords)
                beat.Effets.Retirer();
            // Both images use the layout of `score`, so a pixel can only differ where a letter was
            // drawn.
            const QImage all = imageOfKind(score, score, view, 2, effects, Faint, settings);
            const QImage bends = imageOfKind(score, unlettered, view, 2, effects, Faint, settings);
            int lettered = 0;
            int met = 0;
            // A letter on blank ground gives 64 against 0 and counts as lettered. On a bend's ink
            // it gives 128 against 64 and counts as met too. In full green both images would stop
            // at 255 there, and the overlap would not show.
            for (int y = 0; y < all.height(); ++y)
                for (int x = 0; x < all.width(); ++x)
                    if (qGreen(all.pixel(x, y)) != qGreen(bends.pixel(x, y))) {
                        ++lettered;
                        met += qGreen(bends.pixel(x, y)) > 0;
                    }
            // Without this, a bar whose letters were not drawn at all would pass the next check.
            EXPECT_GT(lettered, 0);
            EXPECT_EQ(met, 0);
        }
}

TEST(CrowdedBars, ABeatTextInALargeFontLeavesTheBendsAndLettersUnderItWhereTheyWere)
{
    // A large font's line reaches far below its letters, down to where the bend amounts and effect letters stand.
    cPartition score = scoreOf(amCGDNotation);
    amCGDWithTexts(score.MesurePiste(1, 1));
    // Words without a descender, which would reach down to them.
    text(score.MesurePiste(1, 1), 3, "Intro");
    // The two sets of settings differ in the size of the text font alone, so any change in the
    // offsets comes from it.
    TParamEcran plain;
    plain.AffDiag = false;
    TParamEcran large = plain;
    large.FontTxt.Size = 11;
    const TPolicesEcran plainFonts(plain);
    const TPolicesEcran largeFonts(large);
    for (const cAccord& beat : score.MesurePiste(1, 1).Accords) {
        // Half the width of the fret number, rounded up: 7 pixels give 4. It is measured with the
        // plain fonts for both calls, to keep the size of the texts the only difference between
        // them.
        const auto half = [&](int string) {
            return (plainFonts.Notes.Largeur(QString::fromStdString(TexteFrette(beat.Notes[string]))) + 1) / 2;
        };
        const TDecalagesLettres before = DecalagesLettres(plainFonts, plain, beat, 6, half);
        const TDecalagesLettres after = DecalagesLettres(largeFonts, large, beat, 6, half);
        EXPECT_EQ(after.Bends, before.Bends);
        EXPECT_EQ(after.Harmoniques, before.Harmoniques);
        EXPECT_EQ(after.TapSlapPop, before.TapSlapPop);
    }
}

TEST(CrowdedBars, LettersThatMissTheirChordStayWhereTheyWere)
{
    struct Case {
        const char* name;
        Settings settings;
        Decorate decorate;
    };
    // Each case has chords and letters that do not get in each other's way, for a different
    // reason: the text is far above, the bend is on an inner string, or the chords are not shown.
    const Case cases[] = {
        {"a text set high above the diagrams", [](TParamEcran& p) { p.EspTexte = 70; },
         [](cMesurePiste& bar) {
             amCGD(bar);
             text(bar, 1, "Verse");
         }},
        {"a bend on the third string",
         {},
         [](cMesurePiste& bar) {
             amCGD(bar);
             bend(bar, 1, 3, 150);
         }},
        {"chords that the settings hide",
         [](TParamEcran& p) {
             p.AffDiag = false;
             p.AffChordsName = false;
         },
         [](cMesurePiste& bar) {
             amCGD(bar);
             text(bar, 2, "Verse");
             bend(bar, 1, 1, 100);
             bar.Accords[3].Effets.Assurer().HarmoniqueNaturelle = true;
         }},
    };
    const Kind& texts = kinds[1];
    const Kind& effects = kinds[4];
    for (const Case& roomy : cases)
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(roomy.name) + ", " + viewName + " view");
            const cPartition score =
                scoreWith({roomy.name, "0/1+1/2+2/3 0/1+1/2+0/3 3/1+0/2+0/3 2/1+3/2+2/3", roomy.decorate});
            // Drawn with the layout of the full score, so the beats stay where they were when the
            // diagrams go. A pixel that differs then means that a letter or a text had moved aside
            // for a chord.
            cPartition withoutChords = score;
            for (cAccord& beat : withoutChords.MesurePiste(2, 1).Accords)
                beat.Diagramme.Retirer();
            for (const Kind* kind : {&texts, &effects})
                EXPECT_EQ(inkOfKind(score, score, view, 2, *kind, roomy.settings),
                          inkOfKind(score, withoutChords, view, 2, *kind, roomy.settings))
                    << kind->name;
        }
}

/// Columns that must stay blank between what two beats draw in one row, so that they do not read as one mark.
constexpr int Air = 3;

TEST(CrowdedBars, WhatTwoBeatsDrawStaysThreePixelsApartInAnyView)
{
    for (const DenseBar& dense : denseBars) {
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(dense.name) + ", " + viewName + " view");
            const cPartition score = scoreWith(dense);
            Drawing drawing;
            if (dense.settings)
                dense.settings(drawing.config.ParamEcran);
            const cMiseEnPage layout(score, drawing.config.ParamEcran, view, &drawing.measure);
            const int nbBeats = score.MesurePiste(2, 1).NbAccords();
            const QRgb background = VersQColor(layout.Parametres().ColBackG).rgb();
            // The bar with no beat kept: what it shows belongs to the bar itself and is ink of
            // none of the beats.
            const QImage bare = drawing.draw(score, layout, 2, [](int) { return false; });

            // The pixels whose colour changes with that of the fret numbers are theirs.
            TParamEcran otherFrets = layout.Parametres();
            otherFrets.FontNotes.Color = 0x0000FF;
            const TPolicesEcran redFrets(otherFrets);

            // Which beat inked each pixel first, and whether with a fret number.
            std::vector<int> owner(static_cast<std::size_t>(bare.width() * bare.height()), 0);
            std::vector<bool> fret(owner.size());
            std::set<std::pair<int, int>> meetings;
            // The first beat to ink a pixel keeps it. Beats come in rising order, so a meeting is
            // always written as the lower beat, then the higher, and a third beat on the same
            // pixel is reported against the first.
            for (int beat = 1; beat <= nbBeats; ++beat) {
                const auto alone = [beat](int kept) { return kept == beat; };
                const QImage drawn = drawing.draw(score, layout, 2, alone);
                // The same beat at the same places, with only the fonts' colours changed, so the
                // two images differ just where fret numbers are.
                const QImage withRedFrets = drawing.draw(score, layout, 2, alone, &redFrets);
                const auto ink = inkOf(drawn, bare, background);
                for (std::size_t pixel = 0; pixel < ink.size(); ++pixel)
                    if (ink[pixel] && owner[pixel] != 0) {
                        meetings.insert({owner[pixel], beat});
                    } else if (ink[pixel]) {
                        owner[pixel] = beat;
                        const int x = static_cast<int>(pixel) % drawn.width();
                        const int y = static_cast<int>(pixel) / drawn.width();
                        fret[pixel] = drawn.pixel(x, y) != withRedFrets.pixel(x, y);
                    }
            }
            EXPECT_EQ(meetings, (std::set<std::pair<int, int>>{}));

            // Numbers on a string stand as close as their beats, with the string between them; all else keeps the
            // air from what a neighbour draws in the same row.
            std::set<std::pair<int, int>> tooNear;
            // Only the three columns right of a pixel are looked at. A neighbour at x + 3 leaves
            // two blank columns and is too near; one at x + 4 leaves three and is accepted.
            // Testing x + gap against the width keeps the search from running on into the next
            // row. Ordering the pair with minmax enters two beats once, whichever of them stands
            // on the left.
            for (int y = 0; y < bare.height(); ++y)
                for (int x = 0; x < bare.width(); ++x) {
                    const auto left = static_cast<std::size_t>(y * bare.width() + x);
                    for (int gap = 1; owner[left] != 0 && gap <= Air && x + gap < bare.width(); ++gap)
                        if (const std::size_t right = left + static_cast<std::size_t>(gap);
                            owner[right] != 0 && owner[right] != owner[left] && !(fret[left] && fret[right]))
                            tooNear.insert(std::minmax(owner[left], owner[right]));
                }
            EXPECT_EQ(tooNear, (std::set<std::pair<int, int>>{}));

            // What sounds together stays together: the plain track's beats start with the first, third and fourth
            // quarters of the dense one.
            if (view.Multipiste && nbBeats == 4) {
                // The dense bars of four beats are all in quarters, so index 0, 2 and 3 are the
                // quarters on which the half note and the two quarters below them start.
                const Xs dense = xsOf(layout, 2);
                EXPECT_EQ(xsOf(layout, 2, 2), (Xs{dense[0], dense[2], dense[3]}));
            }
        }
    }
}

TEST(CrowdedBars, ABarWhereNothingMeetsKeepsItsWidths)
{
    const DenseBar roomyBars[] = {
        {"Am on a half note and C on a quarter, with a text after them", "0/1+1/2+2/3:2 0/1+1/2+0/3 0/1",
         [](cMesurePiste& bar) {
             bar.Accords[1].Diagramme.Assurer().Accord = chord("Am", {{0, 1, 2, 2, 0, CordeMuette}});
             bar.Accords[2].Diagramme.Assurer().Accord = chord("C", {{0, 1, 0, 2, 3, CordeMuette}});
             text(bar, 3, "Intro");
         }},
        {"Eighths of one digit and sixteenths of two", "3/1:8 5/2:8 7/3:8 0/4:8 12/1:16 13/1:16 15/1:16 12/1:16 5/1 ",
         [](cMesurePiste&) {}},
        {"A bend and a grace note on quarters", "5/3 7/3 5/2 7/2",
         [](cMesurePiste& bar) {
             bend(bar, 1, 3, 100);
             grace(bar, 4, 6, 3);
             // Reached through arrows, so the call to grace has to come first: it creates both the
             // effects and the grace note.
             bar.Accords[4].Notes[6].Effets->Appogiature->Dynamique = TDynamique::f;
         }},
        {"Vibrato on quarters, over a bend on the third string", "5/3 7/3 5/2 7/2",
         [](cMesurePiste& bar) {
             bend(bar, 1, 3, 100);
             for (cAccord& beat : bar.Accords)
                 beat.Effets.Assurer().Vibrato = true;
         }},
    };
    for (const DenseBar& roomy : roomyBars)
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(roomy.name) + ", " + viewName + " view");
            const cPartition score = scoreWith(roomy);
            Drawing drawing;
            // The two layouts differ only in that the first is given something to measure the
            // items with. Equal widths and positions show that measuring added no room. The third
            // bar is compared too, since any widening of the second would push it along.
            const cMiseEnPage measured(score, drawing.config.ParamEcran, view, &drawing.measure);
            const cMiseEnPage plain(score, drawing.config.ParamEcran, view);
            EXPECT_EQ(measured.Mesures()[2].Largeur, plain.Mesures()[2].Largeur);
            EXPECT_EQ(xsOf(measured, 2), xsOf(plain, 2));
            EXPECT_EQ(xsOf(measured, 3), xsOf(plain, 3));
        }
}

TEST(CrowdedBars, AClickFindsAPushedBeatAndTheBarClosesUpWhenItsChordsGo)
{
    cPartition score = scoreWith(denseBars[0]);
    // The position is track, bar, beat, string. The cursor goes into the bar that is edited below,
    // because Recalculer is told only the kind of change and not where it happened.
    score.RestaurerCurseur({1, 2, 1, 1});
    Drawing drawing;
    cMiseEnPage layout(score, drawing.config.ParamEcran, views[0].view, &drawing.measure);
    const cMiseEnPage plain(score, drawing.config.ParamEcran, views[0].view);
    const Xs pushed = xsOf(layout, 2);
    // Stops the test if the chords have not pushed the last beat well away from its plain place,
    // as the clicks below would then prove nothing.
    ASSERT_GT(pushed[3], xsOf(plain, 2)[3] + 20);

    // No margin is added here: a click is given in the layout's own coordinates, not in those of a
    // test image.
    const int string3 = layout.Systeme(2, 1) * layout.HauteurSysteme() + layout.YCorde(3, 6);
    for (int beat = 1; beat <= 4; ++beat)
        EXPECT_EQ(layout.Localiser({pushed[beat - 1] + 1, string3}).Position, (TPositionCurseur{1, 2, beat, 3}));

    // The layout follows the score it was built on, so the edits are seen by the call to
    // Recalculer below. The bends on beats 1 and 3 stay, and the bar is still expected to close up
    // to its plain positions.
    for (cAccord& beat : score.MesurePiste(2, 1).Accords)
        beat.Diagramme.Retirer();
    score.MesurePiste(2, 1).Accords[2].Texte.Retirer();
    // The bar after it moves up.
    EXPECT_EQ(layout.Recalculer(TChangement::Cellule, views[0].view), (TPlageMesures{2, 3}));
    EXPECT_EQ(xsOf(layout, 2), xsOf(plain, 2));
}

TEST(CrowdedBars, RegularSpacingInTheMultitrackViewKeepsTheChordsOfEveryTrackApart)
{
    // Evenly spaced, the tracks no longer meet where their rhythms agree: the lower track's quarters stand closer than
    // the upper track's, which has sixteenths before them.
    cPartition score = scoreOf("0/1 | 0/1:16 0/1:16 0/1:16 0/1:16 0/1 0/1 0/1 | 0/1:1");
    // The chords go on the lower track, since the upper one is not where they would crowd.
    addTrack(score, std::string("0/6:1 | ") + amCGDNotation + " | 0/6:1");
    amCGD(score.MesurePiste(2, 2));
    score.RestaurerCurseur({1, 2, 1, 1});
    Drawing drawing;
    const cMiseEnPage layout(score, drawing.config.ParamEcran,
                             {.Multipiste = true, .EspacementRegulier = true, .Largeur = 1200}, &drawing.measure);

    const Xs xs = xsOf(layout, 2, 2);
    // xs counts from 0 and Accords from 1, so xs[beat] is the later beat and Accords[beat] the one
    // before it, which stands at xs[beat - 1]. The step between the two has to exceed the width of
    // the earlier beat's first box.
    for (std::size_t beat = 1; beat < xs.size(); ++beat) {
        const auto boxes = BoitesAccord(drawing.measure.Polices(), layout.Parametres(),
                                        score.MesurePiste(2, 2).Accords[static_cast<int>(beat)]);
        ASSERT_FALSE(boxes.empty());
        EXPECT_GT(xs[beat] - xs[beat - 1], boxes[0].width()) << "beat " << beat + 1;
    }
}

namespace {

void vibrato(cMesurePiste& bar, std::initializer_list<int> beats)
{
    for (const int beat : beats)
        bar.Accords[beat].Effets.Assurer().Vibrato = true;
}

/// Lead guitar: vibrato over bends and harmonics.
const DenseBar shakenBars[] = {
    {"A whole note on fret 22 with a Full bend and vibrato", "22/1:1",
     [](cMesurePiste& bar) {
         bend(bar, 1, 1, 100);
         vibrato(bar, {1});
     }},
    {"Pinch harmonics with vibrato, and natural ones after them", "12/3:8 12/3:8 14/3:8 14/3:8 5/3:8 7/3:8 7/3:8 5/3:8",
     [](cMesurePiste& bar) {
         vibrato(bar, {1, 2, 3, 5, 7});
         for (const int beat : {1, 2, 3, 4})
             bar.Accords[beat].Effets.Assurer().HarmoniqueArtificielle = true;
         for (const int beat : {5, 6, 7, 8})
             bar.Accords[beat].Effets.Assurer().HarmoniqueNaturelle = true;
     }},
    {"Sixteenths bent a tone and a half and shaken",
     "15/1:16 17/1:16 15/1:16 17/1:16 14/2:16 15/2:16 17/2:16 15/2:16 12/1:2",
     [](cMesurePiste& bar) {
         for (const int beat : {1, 3, 9})
             bend(bar, beat, 1, 150);
         // Beats 5 and 7 are played on the second string, so their bends go there and not on the
         // first as above.
         for (const int beat : {5, 7})
             bend(bar, beat, 2, 100);
         vibrato(bar, {1, 2, 3, 5, 6, 7, 9});
         bar.Accords[4].Effets.Assurer().TapSlapPop = TTapSlapPop::Tapping;
     }},
    {"The tremolo bar before a dip", "7/2:8 7/2:8 9/2 7/1:8 7/1:8 5/1",
     [](cMesurePiste& bar) {
         for (const int beat : {1, 4})
             bar.Accords[beat].Effets.Assurer().TremoloBar = true;
         for (const int beat : {2, 5})
             bar.Accords[beat].Effets.Assurer().CoupVB = 50;
         bend(bar, 4, 1, 50);
     }},
    {"Am C G D with vibrato, a harmonic and a bend", amCGDNotation,
     [](cMesurePiste& bar) {
         amCGD(bar);
         vibrato(bar, {1, 2, 3, 4});
         bar.Accords[2].Effets.Assurer().HarmoniqueArtificielle = true;
         bend(bar, 3, 1, 100);
     }},
};

} // namespace

TEST(CrowdedBars, AVibratoIsDrawnThroughNoBendAmountOrLetterAndKeepsTheAirBeforeTheNextBeatInAnyView)
{
    // Drawn faintly and added up, so that where the wave falls on other ink the sum tells.
    constexpr TCouleur Faint = 0x004000;
    const Kind& effects = kinds[4];
    for (const DenseBar& shaken : shakenBars)
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(shaken.name) + ", " + viewName + " view");
            const cPartition score = scoreWith(shaken);
            // Only the two waves are switched off. Bends, letters and dips of the bar stay, so
            // whatever differs between the two images is wave.
            cPartition unshaken = score;
            for (cAccord& beat : unshaken.MesurePiste(2, 1).Accords)
                if (beat.Effets)
                    beat.Effets->Vibrato = beat.Effets->TremoloBar = false;
            const QImage all = imageOfKind(score, score, view, 2, effects, Faint);
            const QImage others = imageOfKind(score, unshaken, view, 2, effects, Faint);

            std::vector<std::vector<bool>> inks;
            for (const Kind& kind : kinds)
                if (&kind != &effects)
                    inks.push_back(inkOfKind(score, score, view, 2, kind));
            // `wave` and `rest` split the ink of the bar in two, the waves and all else of every
            // kind. They are held as KindInk for the sake of blankColumnsBetween, which needs
            // neither the beats nor the strings, so those stay empty.
            const auto size = static_cast<std::size_t>(all.width() * all.height());
            KindInk wave{all.width(), std::vector<bool>(size), {}, {}};
            KindInk rest{all.width(), std::vector<bool>(size), {}, {}};
            std::set<std::string> met;
            for (int y = 0; y < all.height(); ++y)
                for (int x = 0; x < all.width(); ++x) {
                    const auto pixel = static_cast<std::size_t>(y * all.width() + x);
                    rest.pixels[pixel] = qGreen(others.pixel(x, y)) > 0;
                    for (const std::vector<bool>& ink : inks)
                        rest.pixels[pixel] = rest.pixels[pixel] || ink[pixel];
                    // Equal sums mean that no wave passes here. The pixel has already been entered
                    // in `rest`, which has to happen for blank ones as well.
                    if (qGreen(all.pixel(x, y)) == qGreen(others.pixel(x, y)))
                        continue;
                    wave.pixels[pixel] = true;
                    if (qGreen(others.pixel(x, y)) > 0)
                        met.insert(effects.name);
                    // `inks` leaves out the effects, which are kinds[4], so from there on its
                    // indices are one behind: inks[4] belongs to kinds[5], the mix changes.
                    for (std::size_t kind = 0; kind < inks.size(); ++kind)
                        if (inks[kind][pixel])
                            met.insert(kinds[kind < 4 ? kind : kind + 1].name);
                }
            // Makes sure that a wave was drawn, as the two checks after it would also hold for an
            // empty one.
            EXPECT_NE(std::ranges::find(wave.pixels, true), wave.pixels.end());
            EXPECT_EQ(met, std::set<std::string>{});
            // The wave starts past its own beat's signs; what stands right of it is the next beat's.
            EXPECT_GE(blankColumnsBetween(wave, rest), Air);
        }
}

TEST(CrowdedBars, ALastBeatsBendAndWaveKeepClearOfTheNextBarsNumberAndOfARepeatsCount)
{
    struct Case {
        const char* name;
        int repeats;
        bool shaken = false;
    };
    // The count is of returns, not of passes: 1 is a bar played twice and 3 a bar played four
    // times, while 0 is no repeat.
    const Case cases[] = {
        {"a bar that flows on", 0},
        {"a repeat played twice", 1},
        {"a repeat played four times", 3},
        {"a shaken bend before the next bar", 0, true},
        {"a shaken bend before a repeat played four times", 3, true},
    };
    const Kind& effects = kinds[4];
    // The images leave bar numbers out by default, and here they are what the bend has to keep
    // clear of.
    const Settings numbered = [](TParamEcran& p) { p.AffNum = true; };
    for (const auto& [name, repeats, shaken] : cases)
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(name) + ", " + viewName + " view");
            cPartition score = scoreOf("0/1 0/1 0/1 0/1 | 5/1:8 7/1:8 5/1:8 7/1:8 5/1:8 7/1:8 5/1:8 7/1:8 | 0/1:1");
            bend(score.MesurePiste(2, 1), 8, 1, 100);
            score.MesurePiste(2, 1).Accords[8].Effets.Assurer().Vibrato = shaken;
            score.Mesures[2].RenvoiFin = repeats;
            // Bars 2 and 3 are drawn together, so that the number of the third is in the same
            // picture as the bend on the last beat of the second. Both inks share one layout,
            // which makes their columns comparable.
            const KindInk bends = inkOfKindIn(score, score, view, 2, 3, effects, numbered);
            const KindInk numbers = inkOfKindIn(score, score, view, 2, 3, barNumbersAndRepeatCounts, numbered);
            EXPECT_GE(blankColumnsBetween(bends, numbers), Air);
        }
}

TEST(CrowdedBars, ASlideOrASlurBetweenCloseFretsHasADigitsRoomToBeSeen)
{
    // Both numbers count from 1. The second note is not stored but searched for, as it need not be
    // on the very next beat.
    struct Join {
        int beat; ///< the first of the two notes, on the beat after it
        int string;
    };
    struct Case {
        const char* name;
        const char* notation;
        Decorate decorate;
        std::vector<Join> joins;
    };
    const Case cases[] = {
        {"12h14, then 15/17 on the next string, in sixteenths",
         "12/1:16 14/1:16 15/2:16 17/2:16 0/1 0/1 0/1",
         [](cMesurePiste& bar) {
             hammer(bar, 1, 1);
             slide(bar, 3, 2);
         },
         {{1, 1}, {3, 2}}},
        {"17/19 20 in sixteenths",
         "17/1:16 19/1:16 20/1:16 17/1:16 0/1 0/1 0/1",
         [](cMesurePiste& bar) { slide(bar, 1, 1); },
         {{1, 1}}},
        {"a pull-off over a tie, 19p17",
         "19/1:16 t/1:16 17/1:16 15/1:16 0/1 0/1 0/1",
         [](cMesurePiste& bar) { hammer(bar, 1, 1); },
         {{1, 1}}},
    };
    const Kind& frets = kinds[0];
    const Kind& effects = kinds[4];
    // The width of a zero in the default font of the notes, the measure for both the gap and the
    // mark in it.
    const int digit = QFontMetrics(TParamEcran{}.FontNotes.Fonte()).horizontalAdvance("0");
    for (const Case& run : cases)
        for (const auto& [viewName, view] : views) {
            SCOPED_TRACE(std::string(run.name) + ", " + viewName + " view");
            cPartition score = scoreOf(std::string("0/1:1 | ") + run.notation + " | 0/1:1");
            run.decorate(score.MesurePiste(2, 1));
            const KindInk numbers = inkOfKindIn(score, score, view, 2, 2, frets);
            const KindInk joins = inkOfKindIn(score, score, view, 2, 2, effects);
            for (const auto& [beat, string] : run.joins) {
                SCOPED_TRACE("from beat " + std::to_string(beat));
                const TListe<cAccord>& beats = score.MesurePiste(2, 1).Accords;
                // Goes past beats that do not strike the string. In 19p17 over a tie, beat 2 only
                // holds the note, so the search from beat 1 ends at beat 3. Each join needs a
                // struck note after it in the bar.
                int next = beat + 1;
                while (!beats[next].Notes[string].EstAttaquee())
                    ++next;
                const int from = numbers.xs[static_cast<std::size_t>(beat - 1)];
                const int to = numbers.xs[static_cast<std::size_t>(next - 1)];
                const int y = numbers.strings[static_cast<std::size_t>(string - 1)];
                // Fret numbers are centred about their beats, so ink in the left half of the
                // stretch is the end of the first number and ink in the right half the start of
                // the second. If a half has no ink, its end stays at the beat itself.
                int endOfFirst = from;
                int startOfSecond = to;
                for (int row = y - 4; row <= y + 4; ++row)
                    for (int x = from; x < to; ++x) {
                        if (numbers.at(x, row) && x < (from + to) / 2)
                            endOfFirst = std::max(endOfFirst, x);
                        if (numbers.at(x, row) && x >= (from + to) / 2)
                            startOfSecond = std::min(startOfSecond, x);
                    }
                // Counts the blank columns strictly between the numbers: an end at 100 and a start
                // at 108 leave 7.
                EXPECT_GE(startOfSecond - endOfFirst - 1, digit);

                // Columns are collected in a set, so one that is inked in several rows counts
                // once. The rows reach further above the string than below it, and the mark has to
                // span at least half a digit.
                std::set<int> joined;
                for (int row = y - 9; row <= y + 3; ++row)
                    for (int x = endOfFirst + 1; x < startOfSecond; ++x)
                        if (joins.at(x, row))
                            joined.insert(x);
                EXPECT_GE(static_cast<int>(joined.size()), digit / 2);
            }
        }
}

TEST(CrowdedBars, ABendAmountBesideItsOwnChordNameStandsAWordApart)
{
    // The blank columns of a space between two words of the diagrams' font.
    QImage words(60, 20, QImage::Format_ARGB32);
    words.fill(Qt::white);
    {
        QPainter painter(&words);
        painter.setFont(platform::makeFont("Small Fonts", 7));
        painter.drawText(2, 15, "G F");
    }
    std::vector<bool> inked;
    for (int x = 0; x < words.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < words.height(); ++y)
            ink = ink || words.pixel(x, y) != qRgb(255, 255, 255);
        inked.push_back(ink);
    }
    // Walks along the columns: the first inked one begins the G, the next blank one ends it, and
    // the next inked one begins the F. The distance between the last two is the width of the
    // space, sides of the letters included.
    const auto firstInk = std::ranges::find(inked, true);
    const auto gap = std::ranges::find(firstInk, inked.end(), false);
    const int space = static_cast<int>(std::ranges::find(gap, inked.end(), true) - gap);
    // A space of one column or none would make the comparison below say very little, so the test
    // stops here.
    ASSERT_GT(space, 1);

    const Kind& diagrams = kinds[3];
    const Kind& effects = kinds[4];
    for (const auto& [viewName, view] : views) {
        SCOPED_TRACE(viewName + std::string(" view"));
        cPartition score = scoreOf(std::string("0/1:1 | ") + amCGDNotation + " | 0/1:1");
        cMesurePiste& bar = score.MesurePiste(2, 1);
        amCGD(bar);
        // Only the diagram of beat 2 is exchanged; its notes stay those of the C chord.
        bar.Accords[2].Diagramme->Accord = chord("Em", {{0, 0, 0, 2, 2, 0}});
        for (int beat = 1; beat <= 4; ++beat)
            bend(bar, beat, 1, 100);
        EXPECT_GE(blankColumnsBetween(inkOfKindIn(score, score, view, 2, 2, diagrams),
                                      inkOfKindIn(score, score, view, 2, 2, effects)),
                  space);
    }
}
