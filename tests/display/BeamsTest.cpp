/*
 * Checks how a signature splits a bar into groups, how beats are beamed within them and how
 * tuplets are gathered, each from a table of inputs and expected results. Notation becomes a score
 * whose first bar is computed, and beamsOf flattens the beams into a string so that a mismatch can
 * be read beat by beat.
 */
#include "display/layout/uLigatures.h"

#include "support/Scores.h"

#include <gtest/gtest.h>

namespace {

/// One digit for each beat, its beams to the next; "<" follows a beat whose stubs point left.
std::string beamsOf(std::string_view notation, TSignature signature)
{
    std::string text;
    for (const TLigature& beam : CalculerLigatures(scoreOf(notation).MesurePiste(1, 1), signature))
        text += std::to_string(beam.NbLigatures) + (beam.CoteCrochets == TCote::Gauche ? "<" : "");
    return text;
}

// The space after each beat lets more notation follow, as the eighth does after the septuplets.
std::string repeated(const std::string& beat, int count)
{
    std::string text;
    while (count-- > 0)
        text += beat + " ";
    return text;
}

} // namespace

TEST(Beams, SignaturesGroupByQuartersOrByThrees)
{
    // Lengths count a quarter as 480 and add up to the bar: 5/8 is 720 + 480 = 1200, five eighths
    // of 240.
    const std::pair<TSignature, std::vector<int>> cases[] = {
        {{3, 4}, {480, 480, 480}},
        {{1, 2}, {480, 480}},
        {{8, 8}, {480, 480, 480, 480}},
        {{6, 8}, {720, 720}},
        {{5, 8}, {720, 480}},
        {{7, 8}, {720, 480, 480}},
        {{10, 8}, {720, 720, 480, 480}},
        {{4, 8}, {480, 480}},
        {{12, 16}, {360, 360, 360, 360}},
        {{1, 32}, {60}},
    };
    for (const auto& [signature, groups] : cases)
        EXPECT_EQ(CalculerGroupement(signature), groups) << signature.Numerateur << "/" << signature.Denominateur;
}

TEST(Beams, StopAtGroupEndsAndRunOverInnerRests)
{
    // The last row holds more than its 1/4 signature allows, and its eighths still pair by
    // quarters.
    const std::tuple<std::string, TSignature, std::string> cases[] = {
        {repeated("0/1:8", 6), {3, 4}, "10<10<10<"},
        {repeated("0/1:8", 6), {6, 8}, "110<110<"},
        {"0/1:8. 0/1:16 0/1:16 0/1:16 0/1:8", {2, 4}, "10<21<0<"},
        {"0/1:8 r:8 0/1:8", {3, 8}, "110<"},
        {"r:8 0/1:8 0/1:8", {3, 8}, "010<"},
        {"0/1 0/1:8 r:8", {2, 4}, "000"},
        {"0/1:2 0/1:8 0/1:8 0/1:8 0/1:8", {4, 4}, "010<10<"},
        {repeated("0/1:16(7)", 7) + "0/1:8", {2, 4}, "2222220<0"},
        {repeated("0/1:8", 6), {1, 4}, "10<10<10<"},
    };
    for (const auto& [notation, signature, beams] : cases)
        EXPECT_EQ(beamsOf(notation, signature), beams) << notation;
}

TEST(Tuplets, CompleteGroupsGetABracketAndTheOthersANumber)
{
    // A group is its first beat, last beat and tuplet number. It closes by length, not by count:
    // an eighth, two sixteenths and an eighth make one group of three eighths.
    const std::pair<std::string, std::vector<TGroupeTriolet>> cases[] = {
        {"0/1 0/1:8", {}},
        {repeated("0/1:8(3)", 7), {{1, 3, 3}, {4, 6, 3}, {7, 7, 3}}},
        {"0/1:8(3) 0/1:8 0/1:8(3) r:8(3) 0/1:8(3)", {{1, 1, 3}, {3, 5, 3}}},
        {"0/1:8(3) 0/1:16(3) 0/1:16(3) 0/1:8(3)", {{1, 4, 3}}},
        {"0/1:8(3) " + repeated("0/1:4(7)", 7), {{1, 1, 3}, {2, 8, 7}}},
    };
    for (const auto& [notation, groups] : cases)
        EXPECT_EQ(GrouperTriolets(scoreOf(notation).MesurePiste(1, 1)), groups) << notation;
}
