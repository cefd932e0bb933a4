/*
 * Keeps the effects of a beat compatible with one another, and gives access to the mixer values by
 * setting.
 */
#include "score/model/uEffets_Accord.h"

namespace {

// Indexed by `TReglageMix`, so the order must match that enum.
constexpr int TValeursMix::*ChampsMix[] = {&TValeursMix::Volume, &TValeursMix::Pan,    &TValeursMix::Chorus,
                                           &TValeursMix::Reverb, &TValeursMix::Phaser, &TValeursMix::Tremolo};

} // namespace

void cEffets_Accord::ExclureEffets(TEffet garde)
{
    // Effects of a note, the grace note among them, take nothing off the beat.
    if (garde < TEffet::Vibrato || garde == TEffet::Appogiature)
        return;
    if (garde == TEffet::BrushUp || garde == TEffet::BrushDown) {
        (garde == TEffet::BrushUp ? BrushDown : BrushUp) = 0;
        return;
    }
    // The mask can only clear a flag; putting the kept effect on is left to the caller.
    Vibrato &= garde == TEffet::Vibrato;
    TremoloBar &= garde == TEffet::TremoloBar;
    HarmoniqueNaturelle &= garde == TEffet::HarmoniqueNaturelle;
    HarmoniqueArtificielle &= garde == TEffet::HarmoniqueArtificielle;
    FadeIn &= garde == TEffet::FadeIn;
    // These three share one field, which is left as it stands when any of them is kept.
    if (garde < TEffet::Tapping || garde > TEffet::Pop)
        TapSlapPop = TTapSlapPop::Aucun;
    if (garde != TEffet::CoupVB)
        CoupVB = 0;
}

int& TValeursMix::operator[](TReglageMix reglage)
{
    return this->*ChampsMix[static_cast<int>(reglage)];
}

int TValeursMix::operator[](TReglageMix reglage) const
{
    return this->*ChampsMix[static_cast<int>(reglage)];
}
