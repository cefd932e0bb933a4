#pragma once

#include "platform/MidiMessage.h"

#include <algorithm>
#include <deque>
#include <vector>

/// The number that stands for the metronome's hidden track.
constexpr int PisteMetronome = 0;

/// A message at a whole number of ticks, and the track it comes from.
struct cEvtPile {
    double Temps = 0;
    platform::MidiMessage Message;
    int NumPiste = 0;
};

struct cEvtTempo {
    double Temps = 0;
    int Tempo = 0;
};

/// Events in time order; equal times keep the order in which they came.
template <class TEvt>
class cBasePile {
public:
    /// Events come almost in order, so their place is sought from the end.
    void InsererEvt(const TEvt& evt)
    {
        auto place = evts.end();
        while (place != evts.begin() && std::prev(place)->Temps > evt.Temps)
            --place;
        evts.insert(place, evt);
    }

    /// Takes all the events of the other lists; on equal times the earlier list goes first.
    void Fusionner(std::vector<cBasePile>& autres)
    {
        for (cBasePile& autre : autres) {
            evts.insert(evts.end(), autre.begin(), autre.end());
            autre.evts.clear();
        }
        std::ranges::stable_sort(evts, {}, &TEvt::Temps);
    }

    /// Takes out the events up to that time, included, and hands each to `action`.
    void ExtraireJusqua(double temps, const auto& action)
    {
        while (!evts.empty() && evts.front().Temps <= temps) {
            const TEvt evt = evts.front();
            evts.pop_front();
            action(evt);
        }
    }

    bool EstVide() const { return evts.empty(); }
    auto begin() const { return evts.begin(); }
    auto end() const { return evts.end(); }

private:
    std::deque<TEvt> evts;
};

using cPile = cBasePile<cEvtPile>;
using cPileTempo = cBasePile<cEvtTempo>;
