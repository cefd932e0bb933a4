// What the mixer asks of the engine.

#include "midi/engine/uLecture.h"
#include "midi/engine/uMidi.h"

void cMidi::Envoyer(int port, const TMessagesMidi& messages)
{
    // These messages bypass the queued events and are sent at once; a closed port drops them.
    if (const auto& sortie = ports[port].Sortie)
        for (const platform::MidiMessage message : messages)
            horloge.sendNow(*sortie, message);
}

void cMidi::EnvoyerProgramme(const TReglagesPiste& piste, int instrument)
{
    Envoyer(piste.Port, MessagesProgramme(piste, instrument));
}

void cMidi::EnvoyerReglage(const TReglagesPiste& piste, TReglageMix reglage, int valeur)
{
    Envoyer(piste.Port, MessagesReglage(piste, reglage, valeur));
    // Playback is told even when the port is closed.
    if (lecture)
        lecture->NoterReglage(piste, reglage, valeur);
}

void cMidi::AppliquerSolo()
{
    const bool soloActif = SoloActif(partition);
    for (const cPiste& piste : partition.Pistes) {
        const auto& sortie = ports[piste.Port].Sortie;
        if (!sortie || !EstReduiteAuSilence(piste, soloActif))
            continue;
        TMessagesMidi messages = MessagesCouperNotes(piste);
        Envoyer(piste.Port, messages);
        // Without this mark the clock holds no events of the score, as when Demarrer calls this
        // before its first EnvoyerJusqua, and the cut just sent is enough.
        if (!remisJusqua)
            continue;
        // The clock still holds the start of notes and bends whose end will now be left out.
        messages.push_back(platform::MidiMessage::make(platform::MidiKind::PitchBend, piste.CanalEffets, 0,
                                                       platform::pitchBendCentre));
        for (const platform::MidiMessage message : messages)
            horloge.put(*sortie, {*remisJusqua, message});
    }
}

void cMidi::CopierCanal(int portSource, int canalSource, int canalCible, int portCible)
{
    // Source and target take port and channel in opposite orders, and all four are plain ints, so
    // swapped arguments still compile.
    partition.Canaux[portCible][canalCible] = partition.Canaux[portSource][canalSource];
}
