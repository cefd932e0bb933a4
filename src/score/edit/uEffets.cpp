// Effects and attachments of the note and the beat at the cursor.

#include "score/model/uArrondi.h"
#include "score/model/uPartition.h"

#include <algorithm>

namespace {

// Two thirds of the dynamic, by its rank in the enumeration: 6 becomes 4. The 2.0 makes the
// division a real one, so that Arrondir gets the fraction.
TDynamique DynamiqueFantome(TDynamique dynamique)
{
    return static_cast<TDynamique>(Arrondir(static_cast<int>(dynamique) * 2.0 / 3));
}

// Puts an on/off effect on or takes it off. It leaves exclusions and cleaning to TerminerEffet,
// which must follow.
void Poser(cAccord& accord, cNote& note, TEffet effet, bool present)
{
    cEffets_Note& deNote = note.Effets.Assurer();
    cEffets_Accord& dAccord = accord.Effets.Assurer();
    // Tapping, slap and pop share one field, so putting one on replaces the other two.
    const auto frapper = [&](TTapSlapPop frappe) { dAccord.TapSlapPop = present ? frappe : TTapSlapPop::Aucun; };
    switch (effet) {
    case TEffet::Hammer: deNote.Hammer = present; break;
    case TEffet::Glisse: deNote.Glisse = present; break;
    case TEffet::LetRing: deNote.LetRing = present; break;
    case TEffet::NoteSugeree: note.Fantome = present; break;
    case TEffet::Vibrato: dAccord.Vibrato = present; break;
    case TEffet::TremoloBar: dAccord.TremoloBar = present; break;
    case TEffet::HarmoniqueNaturelle: dAccord.HarmoniqueNaturelle = present; break;
    case TEffet::HarmoniqueArtificielle: dAccord.HarmoniqueArtificielle = present; break;
    case TEffet::FadeIn: dAccord.FadeIn = present; break;
    case TEffet::Tapping: frapper(TTapSlapPop::Tapping); break;
    case TEffet::Slap: frapper(TTapSlapPop::Slap); break;
    case TEffet::Pop: frapper(TTapSlapPop::Pop); break;
    // These need a value to be put on.
    case TEffet::Bend: deNote.Bend.reset(); break;
    case TEffet::Appogiature: deNote.Appogiature.reset(); break;
    case TEffet::BrushUp: dAccord.BrushUp = 0; break;
    case TEffet::BrushDown: dAccord.BrushDown = 0; break;
    case TEffet::CoupVB: dAccord.CoupVB = 0; break;
    }
}

} // namespace

// Depends on the order of TEffet: the values up to NoteSugeree need a struck note, those after it
// only a normal beat. A new effect must be inserted on the right side of that limit.
bool cPartition::AccepteEffet(TEffet effet) const
{
    return effet <= TEffet::NoteSugeree ? NoteEnCours().EstAttaquee() : AccordEnCours().EstNormal();
}

// Only reads, through OuVide, so asking about an effect adds nothing to the note or the beat. For
// brushes and CoupVB, 0 means that the effect is absent.
bool cPartition::PorteEffet(TEffet effet) const
{
    const cEffets_Note& deNote = NoteEnCours().Effets.OuVide();
    const cEffets_Accord& dAccord = AccordEnCours().Effets.OuVide();
    switch (effet) {
    case TEffet::Bend: return deNote.Bend.has_value();
    case TEffet::Hammer: return deNote.Hammer;
    case TEffet::Glisse: return deNote.Glisse;
    case TEffet::LetRing: return deNote.LetRing;
    case TEffet::NoteSugeree: return NoteEnCours().Fantome;
    case TEffet::Vibrato: return dAccord.Vibrato;
    case TEffet::TremoloBar: return dAccord.TremoloBar;
    case TEffet::HarmoniqueNaturelle: return dAccord.HarmoniqueNaturelle;
    case TEffet::HarmoniqueArtificielle: return dAccord.HarmoniqueArtificielle;
    case TEffet::FadeIn: return dAccord.FadeIn;
    case TEffet::Tapping: return dAccord.TapSlapPop == TTapSlapPop::Tapping;
    case TEffet::Slap: return dAccord.TapSlapPop == TTapSlapPop::Slap;
    case TEffet::Pop: return dAccord.TapSlapPop == TTapSlapPop::Pop;
    case TEffet::Appogiature: return deNote.Appogiature.has_value();
    case TEffet::BrushUp: return dAccord.BrushUp > 0;
    case TEffet::BrushDown: return dAccord.BrushDown > 0;
    case TEffet::CoupVB: break;
    }
    return dAccord.CoupVB > 0;
}

// The common end of the effect commands. The new value must already be written, because PorteEffet
// reads it to tell an effect put on from one taken off.
void cPartition::TerminerEffet(TEffet effet)
{
    // An effect that was not put on excludes nothing.
    if (PorteEffet(effet)) {
        NoteEnCours().Effets.Assurer().DefinirLiaison(effet);
        AccordEnCours().Effets.Assurer().ExclureEffets(effet);
    }
    // Cleaning comes after the exclusions, so that it sees what they have left.
    NoteEnCours().NettoyerEffets();
    AccordEnCours().NettoyerEffets();
    DeuxiemeChiffre = false;
    Modifier(TChangement::Cellule);
}

// A refused effect changes nothing and gives false.
bool cPartition::BasculerEffet(TEffet effet, TDynamique dynamique)
{
    if (!AccepteEffet(effet))
        return false;
    cNote& note = NoteEnCours();
    // PorteEffet is evaluated before Poser runs, so it still gives the old state, and its negation
    // is the state to set.
    Poser(AccordEnCours(), note, effet, !PorteEffet(effet));
    // Poser has already flipped Fantome, so this tests the new state. The dynamic comes from the
    // argument and not from the note, so repeated toggling does not make it fade: with 6 given,
    // the note goes to 4, then back to 6.
    if (effet == TEffet::NoteSugeree)
        note.Dynamique = note.Fantome ? DynamiqueFantome(dynamique) : dynamique;
    TerminerEffet(effet);
    return true;
}

// An empty `bend` removes the effect; TerminerEffet then finds nothing put on and excludes
// nothing.
void cPartition::EffetBend(std::optional<cEffet_Bend> bend)
{
    NoteEnCours().Effets.Assurer().Bend = std::move(bend);
    TerminerEffet(TEffet::Bend);
}

void cPartition::EffetAppogiature(std::optional<cEffet_Appogiature> appogiature)
{
    NoteEnCours().Effets.Assurer().Appogiature = appogiature;
    TerminerEffet(TEffet::Appogiature);
}

// Any `sens` other than BrushUp writes BrushDown, so only these two make sense here. A `duree` of
// 0 removes the brush.
void cPartition::EffetBrush(TEffet sens, int duree)
{
    cEffets_Accord& effets = AccordEnCours().Effets.Assurer();
    (sens == TEffet::BrushUp ? effets.BrushUp : effets.BrushDown) = duree;
    TerminerEffet(sens);
}

// A depth of 0 removes the effect.
void cPartition::EffetCoupVB(int profondeur)
{
    AccordEnCours().Effets.Assurer().CoupVB = profondeur;
    TerminerEffet(TEffet::CoupVB);
}

// An empty text removes the attachment instead of storing an empty one. A longer text is cut to
// MaxTexteAccord chars.
void cPartition::Texte(std::string_view texte)
{
    if (texte.empty())
        AccordEnCours().Texte.Retirer();
    else
        AccordEnCours().Texte = cTexte{std::string(texte.substr(0, MaxTexteAccord))};
    TerminerEdition();
}

// The diagram is attached, or removed when empty, whatever the beat holds. Its frets become notes
// only if the beat is not already a normal one, so notes that were entered are kept.
void cPartition::Diagramme(const std::optional<TDiagrammeAccord>& diagramme, TDynamique dynamique)
{
    cAccord& accord = AccordEnCours();
    accord.Diagramme = diagramme ? TAnnexe(cDiagramme{*diagramme}) : TAnnexe<cDiagramme>();
    if (diagramme && !accord.EstNormal()) {
        // The diagram and the beat may differ in their number of strings; only those that both
        // have are filled.
        for (int corde = 1; corde <= std::min(NbCordesDiagramme, accord.Notes.Nombre()); ++corde) {
            if (diagramme->Frettes[corde] == CordeMuette)
                continue;
            cNote& note = accord.Notes[corde];
            note.Type = TTypeNote::Normale;
            note.Frette = static_cast<std::uint8_t>(diagramme->Frettes[corde]);
            note.Dynamique = dynamique;
            // Set inside the loop, so a diagram whose strings are all muted leaves the status of
            // the beat as it was. The test above the loop has already been made, so the change
            // does not stop the remaining strings.
            accord.Statut = TStatut::Normal;
        }
    }
    TerminerEdition();
}

// An empty `changement` removes the mix change from the beat.
void cPartition::ChangementTableMixage(const std::optional<cTableMixEvent>& changement)
{
    AccordEnCours().TableMix = changement ? TAnnexe(*changement) : TAnnexe<cTableMixEvent>();
    TerminerEdition();
}

void cPartition::Proprietes(cInformations informations)
{
    Informations = std::move(informations);
    TerminerEdition(TChangement::Informations);
}
