/*
 * Plays long seeded runs of random editor commands on one score and stops at the first step that
 * leaves it inconsistent or changed by saving. Each step draws a family of commands, then a
 * command and its arguments, all from one generator, so a reported seed and step can be replayed
 * with the same build. A draw added, removed or moved changes the steps that follow. The score and
 * the clipboard pass from step to step, so commands meet states that earlier ones left.
 */
#include "score/edit/uPlacementDoigts.h"
#include "score/edit/uTools.h"
#include "support/Scores.h"
#include "support/Storage.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

/// Presses everything the editor offers, in no order.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random(seed) {}

    void edit()
    {
        // The bound is inclusive, so there are eleven equal outcomes: one changes the structure,
        // two decorate, one reshapes, three move, and 6 to 9 go to writing.
        switch (upTo(10)) {
        case 0: changeStructure(); break;
        case 1:
        case 2: decorate(); break;
        case 10: reshape(); break;
        case 3:
        case 4:
        case 5: move(); break;
        default: write();
        }
    }

    cPartition score = cPartition::Nouvelle({}, "Track");

private:
    // Both ends are included: upTo(3) gives 0 to 3. The bound must not be negative, since -1 would
    // make the divisor zero, so callers that pass a count less one need at least one element.
    int upTo(int last) { return static_cast<int>(random() % static_cast<unsigned>(last + 1)); }
    template <class Enum>
    Enum any(Enum last)
    {
        return static_cast<Enum>(upTo(static_cast<int>(last)));
    }
    TDynamique dynamic() { return static_cast<TDynamique>(1 + upTo(7)); }
    TPlageMesures bars()
    {
        // Bars count from 1 and the range is cut at the last bar: with 4 bars, a first bar of 4
        // and a draw of 2 give min(6, 4), the single bar 4.
        const int first = 1 + upTo(score.NbMesures() - 1);
        return {first, std::min(first + upTo(2), score.NbMesures())};
    }
    TReglagesPiste track()
    {
        const int strings = MinCordes + upTo(3);
        return {.NbCordes = strings, .Accordage = {{64, 59, 55, 50, 45, 40, 35}}, .Banjo = strings == 5};
    }
    void oneOf(std::initializer_list<std::function<void()>> edits)
    {
        // Draws the index first, then runs that one edit; draws written inside the other lambdas
        // do not take place.
        edits.begin()[upTo(static_cast<int>(edits.size()) - 1)]();
    }

    void move()
    {
        if (upTo(9) > 0)
            return score.Deplacer(upTo(1) ? TCible::Accord : any(TCible::Corde),
                                  upTo(1) ? TSens::Suivant : any(TSens::Dernier));
        // The multitrack view passes over the tracks it hides.
        if (upTo(1) == 0)
            score.Pistes[1 + upTo(score.NbPistes() - 1)].Visible ^= true;
        // The toggle may just have hidden the only track, so this move must also cope when none is
        // shown.
        score.Deplacer(TCible::Piste, any(TSens::Dernier), TParcours::PistesAffichees);
    }

    void write()
    {
        constexpr void (cPartition::*plain[])() = {
            &cPartition::NoteMorte,     &cPartition::NoteLiee,          &cPartition::Silence,
            &cPartition::LierAccord,    &cPartition::SupprimerNote,     &cPartition::SupprimerAccord,
            &cPartition::InsererAccord, &cPartition::CopierAccordEnFin, &cPartition::BasculerTrioletNote};
        const TCibleDuree target = any(TCibleDuree::Note);
        if (upTo(2) == 0)
            return score.SaisirFrette(upTo(9), dynamic());
        // After the third of all writes spent on single digits, this takes one ninth, and the
        // plain commands and the last group share the rest equally.
        if (upTo(5) == 0)
            return upTo(1) ? score.SaisirFrette(upTo(MaxFrette), dynamic(), true) : score.DefinirFrette(upTo(99));
        if (upTo(1) == 0)
            return (score.*plain[upTo(std::size(plain) - 1)])();
        oneOf({[&] { score.ChangerDuree(target, Durees[upTo(6)]); }, [&] { score.BasculerPointe(target); },
               [&] { score.ChangerTriolet(upTo(1) ? SansTriolet : Triolets[upTo(8)]); },
               [&] { score.DefinirDynamique(dynamic(), target); }});
    }

    void decorate()
    {
        cTableMixEvent mix;
        mix.Volume = upTo(MaxValeurMixage);
        const auto when = [&](TEffet effect, const auto& apply) { score.AccepteEffet(effect) ? apply() : void(); };
        oneOf({
            [&] { score.BasculerEffet(any(TEffet::CoupVB), dynamic()); },
            [&] { score.BasculerEffet(any(TEffet::NoteSugeree), dynamic()); },
            [&] { when(TEffet::Bend, [&] { score.EffetBend(cEffet_Bend::Simple(50)); }); },
            [&] { when(TEffet::Appogiature, [&] { score.EffetAppogiature(cEffet_Appogiature{.Duree = 1}); }); },
            [&] { when(TEffet::BrushUp, [&] { score.EffetBrush(TEffet::BrushUp, 1 + upTo(5)); }); },
            [&] { when(TEffet::CoupVB, [&] { score.EffetCoupVB(50 * upTo(12)); }); },
            [&] { score.Texte(std::string(static_cast<std::size_t>(upTo(60)), 't')); },
            [&] {
                score.Diagramme(TDiagrammeAccord{.Fondamentale = upTo(12), .Frettes = {{0, 1, 0, 2, 3, -1}}},
                                dynamic());
            },
            [&] { score.ChangementTableMixage(mix); },
        });
    }

    void changeStructure()
    {
        // A paste may come before any copy, with the clipboard still as it was built, and a marker
        // may be asked for that was never added.
        oneOf({
            [&] { score.InsererMesure(); },
            [&] { score.ViderMesures(bars(), any(TPortee::ToutesPistes)); },
            [&] { clipboard = score.CopierMesures(bars(), any(TPortee::ToutesPistes)); },
            [&] { clipboard = score.CouperMesures(bars()); },
            [&] { score.CollerMesures(clipboard, any(TModeCollage::EnFin), 1 + upTo(1)); },
            [&] {
                // Draws of 6 and 3 give 7/8; the denominator is a power of two from 1 to 32.
                score.ChangerSignature({1 + upTo(31), 1 << upTo(5)}, upTo(1) == 0);
            },
            [&] { score.ChangerRenvoiFin(upTo(99)); },
            [&] { score.AjouterMarker(bars().Debut, {"Here"}); },
            [&] { score.AllerMarker(1 + upTo(3)); },
            [&] {
                score.AjouterPiste(upTo(3) ? track() : TReglagesPiste::Percussions("Kit"),
                                   any(TPlacePiste::ApresEnCours));
            },
            [&] { score.SupprimerPisteCourante(); },
            [&] { score.ProprietesPiste(score.Curseur().NumPiste, track()); },
            [&] { Reaccorder(score, score.Curseur().NumPiste, track()); },
        });
    }

    /// The tools that rework a whole track.
    void reshape()
    {
        TChoixCordes<bool> ringing{bars()};
        TChoixCordes<TDynamique> dynamics{bars()};
        for (int string = 1; string <= MaxCordes; ++string) {
            // About one string in three gets a setting; an empty one leaves its string out of the
            // change.
            ringing.Cordes[string] = upTo(2) == 0 ? std::optional(upTo(1) == 0) : std::nullopt;
            dynamics.Cordes[string] = upTo(2) == 0 ? std::optional(dynamic()) : std::nullopt;
        }
        oneOf({
            [&] { Transposer(score, upTo(24) - 12); },
            [&] { PreparerPlacementDoigts(score, bars()); },
            [&] { CompleterMesures(score); },
            [&] { (void)RedecouperPiste(score); },
            [&] { DeplacerNoteCorde(score, upTo(1) ? TSens::Suivant : TSens::Precedent); },
            [&] { AppliquerLetRing(score, ringing); },
            [&] { AppliquerDynamique(score, dynamics); },
        });
    }

    std::mt19937 random;
    cPartition clipboard;
};

} // namespace

TEST(RandomEdits, KeepTheScoreSoundAndSurviveSaving)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Monkey monkey(seed);
        for (int step = 1; step <= 600; ++step) {
            monkey.edit();
            // Checked after each edit, so the seed and step name the command that did the damage,
            // and the assert stops before others build on it.
            ASSERT_EQ(brokenInvariant(monkey.score), "") << "seed " << seed << ", step " << step;
            ASSERT_EQ(step % 5 == 0 ? lostBySaving(monkey.score) : "", "") << "seed " << seed << ", step " << step;
        }
    }
}
