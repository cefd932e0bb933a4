/*
 * Checks how playing effects are put on and taken off the note or beat under the cursor, which of
 * them exclude each other and what they need to be accepted. An effect goes on through its
 * matching command, and the whole set is then read back, so that a leftover shows as well.
 */
#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

using enum TEffet;
using Effects = std::vector<TEffet>;

// Effects with settings of their own have separate commands. The others are toggled, so choosing
// one of those twice would take it off again.
void choose(cPartition& score, TEffet effect)
{
    switch (effect) {
    case Bend: score.EffetBend(cEffet_Bend::Simple(UnTon)); break;
    case Appogiature: score.EffetAppogiature(cEffet_Appogiature{}); break;
    case BrushUp:
    case BrushDown: score.EffetBrush(effect, 3); break;
    case CoupVB: score.EffetCoupVB(UnTon); break;
    default: score.BasculerEffet(effect, TDynamique::f);
    }
}

// Tries each code from 0 to CoupVB, which relies on an enumeration without gaps that ends there.
// The result comes in that order, not in the order of choosing.
Effects effectsOf(const cPartition& score)
{
    Effects effects;
    for (int code = 0; code <= static_cast<int>(CoupVB); ++code)
        if (score.PorteEffet(static_cast<TEffet>(code)))
            effects.push_back(static_cast<TEffet>(code));
    return effects;
}

} // namespace

TEST(Effects, AnEffectTakesOffThoseThatCannotGoWithIt)
{
    // In each row the effect chosen last stays, and earlier ones remain only if they can go with
    // it: BrushDown replaces BrushUp, but Bend and CoupVB stand together.
    const std::pair<Effects, Effects> cases[] = {
        {{Bend, Hammer}, {Hammer}},
        {{Glisse, Bend}, {Bend}},
        {{Hammer, LetRing, NoteSugeree, Appogiature}, {LetRing, NoteSugeree, Appogiature}},
        {{CoupVB, Tapping, Slap}, {Slap}},
        {{Pop, HarmoniqueNaturelle, FadeIn, TremoloBar, HarmoniqueArtificielle, Vibrato}, {Vibrato}},
        {{Bend, Vibrato, BrushUp, BrushDown, CoupVB}, {Bend, BrushDown, CoupVB}},
    };
    for (const auto& [chosen, kept] : cases) {
        cPartition score = scoreOf("5/1");
        for (const TEffet effect : chosen)
            choose(score, effect);
        EXPECT_EQ(effectsOf(score), kept);
    }
}

TEST(Effects, EachOfTheSeventeenComesOffWithoutATrace)
{
    const cPartition plain = scoreOf("5/1");
    for (int code = 0; code <= static_cast<int>(CoupVB); ++code) {
        const auto effect = static_cast<TEffet>(code);
        cPartition score = plain;
        choose(score, effect);
        EXPECT_EQ(effectsOf(score), Effects{effect});
        score.BasculerEffet(effect, TDynamique::f);
        // The whole beat is compared, so nothing may stay behind, even where a separate command
        // put the effect on and the toggle took it off.
        EXPECT_TRUE(score.AccordEnCours() == plain.AccordEnCours()) << code;
    }
}

TEST(Effects, ANoteEffectNeedsAStruckNoteAndABeatEffectASoundingBeat)
{
    // A dead note counts as struck, a tie does not. The cursor is on string 1, so 5/2 offers no
    // note to mark, but its beat sounds and takes Vibrato.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"x/1", true, true}, {"t/1", false, true}, {"5/2", false, true}, {"r", false, false}, {"_", false, false}};
    for (const auto& [beat, onNote, onBeat] : cases) {
        cPartition score = scoreOf(beat);
        EXPECT_EQ(score.BasculerEffet(NoteSugeree, TDynamique::f), onNote) << beat;
        EXPECT_EQ(score.BasculerEffet(Vibrato, TDynamique::f), onBeat) << beat;
    }
}

TEST(Effects, AGhostNoteHasTwoThirdsOfTheCurrentDynamic)
{
    using enum TDynamique;
    // With ppp as 1 and fff as 8, f is 6 and gives 4, which is mp; fff gives 5.33, so mf; ppp has
    // nothing below it and stays.
    for (const auto& [current, ghost] : {std::pair(f, mp), std::pair(ppp, ppp), std::pair(fff, mf)}) {
        cPartition score = scoreOf("5/1");
        score.BasculerEffet(NoteSugeree, current);
        EXPECT_EQ(score.NoteEnCours().Dynamique, ghost);
        score.BasculerEffet(NoteSugeree, current);
        EXPECT_EQ(score.NoteEnCours().Dynamique, current);
    }
}
