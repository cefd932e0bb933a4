#pragma once

#include <cstddef>
#include <cstdint>

// What a score can hold.
constexpr int MaxMesures = 1024;
constexpr int MaxPistes = 256;
constexpr int MaxAccords = 128; ///< beats in one bar of one track
constexpr int MinCordes = 4;
constexpr int MaxCordes = 7;
constexpr int MaxFrette = 30; ///< the highest fret that entry and finger placement use
constexpr int MaxDiagrammesEnTete = 50;
constexpr int MaxTempo = 999; ///< quarter notes a minute; the tempo fields have three digits

// MIDI.
constexpr int NbPorts = 4;
constexpr int NbCanaux = 16;
constexpr int CanalBatterie = 10;
constexpr int MaxValeurMidi = 127;
constexpr int Octave = 12;          ///< semitones, and MIDI notes
constexpr int MaxValeurMixage = 16; ///< volume, pan and the channel effects run from 0 to this

// Texts of the score are Windows-1252 bytes, of at most these lengths.
constexpr std::size_t MaxInformation = 255;
constexpr std::size_t MaxNomMarker = 100;
constexpr std::size_t MaxTexteAccord = 50;
constexpr std::size_t MaxNomPiste = 40;
constexpr std::size_t MaxNomDiagramme = 20;

/// A colour as the files store it: red in the low byte, then green, then blue.
using TCouleur = std::int32_t;
constexpr TCouleur CouleurRouge = 0x0000FF;
constexpr TCouleur CouleurJaune = 0x00FFFF;
constexpr TCouleur CouleurBleue = 0xFF0000;
