#pragma once

// The values that score files are made of. Numbers are little-endian.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

/// Ends the reading of a file that is cut off or damaged.
class cFichierIncorrect : public std::exception {};

inline void Exiger(bool condition)
{
    if (!condition)
        throw cFichierIncorrect();
}

inline int Exiger(int valeur, int min, int max)
{
    Exiger(valeur >= min && valeur <= max);
    return valeur;
}

constexpr bool Bit(int octet, int rang)
{
    return ((octet >> rang) & 1) != 0;
}

/// Reads forwards and never past the end.
class cLecteur {
public:
    explicit cLecteur(std::string_view octets) : reste(octets) {}

    bool Fini() const { return reste.empty(); }
    /// To call before making room for `nombre` records, each of at least `taille` bytes.
    void ExigerPlace(int nombre, std::size_t taille) const
    {
        Exiger(nombre >= 0 && static_cast<std::size_t>(nombre) <= reste.size() / taille);
    }

    std::string_view Octets(std::size_t nombre)
    {
        Exiger(nombre <= reste.size());
        const std::string_view lus(reste.data(), nombre);
        reste.remove_prefix(nombre);
        return lus;
    }
    std::uint8_t Octet() { return static_cast<std::uint8_t>(Octets(1)[0]); }
    /// A byte from -128 to 127, as the files store a duration, a strum or a value that is -1 when unchanged.
    int OctetSigne()
    {
        const int octet = Octet();
        return octet < 128 ? octet : octet - 256;
    }
    std::int32_t Entier() { return static_cast<std::int32_t>(Nombre(4)); }
    double Reel() { return std::bit_cast<double>(Nombre(8)); }

    /// The flags of a byte, bit 0 first: `const auto [pointe, fantome] = fichier.Drapeaux<2>()`.
    template <std::size_t N>
    std::array<bool, N> Drapeaux()
    {
        const int octet = Masque();
        std::array<bool, N> drapeaux{};
        for (std::size_t rang = 0; rang < N; ++rang)
            drapeaux[rang] = Bit(octet, static_cast<int>(rang));
        return drapeaux;
    }
    /// A byte of flags as a number. No writer sets the top bit, and a byte that has it counts as no flag at all.
    int Masque() { return std::max(OctetSigne(), 0); }

    /// A length byte and `largeur` positions, of which the text takes the first.
    std::string Champ(std::size_t largeur)
    {
        const std::size_t longueur = Octet();
        Exiger(longueur <= largeur);
        return std::string(Octets(largeur).substr(0, longueur));
    }

private:
    std::uint64_t Nombre(std::size_t taille)
    {
        const std::string_view octets = Octets(taille);
        std::uint64_t nombre = 0;
        for (std::size_t rang = 0; rang < taille; ++rang)
            nombre |= std::uint64_t{static_cast<std::uint8_t>(octets[rang])} << (8 * rang);
        return nombre;
    }

    std::string_view reste;
};

/// The counterpart of `cLecteur`.
class cEcrivain {
public:
    std::string Octets() && { return std::move(octets); }

    /// These two take numbers, flags and enums.
    void Octet(auto valeur) { octets += static_cast<char>(valeur); }
    void Entier(auto valeur) { Nombre(static_cast<std::uint32_t>(valeur), 4); }
    void Reel(double valeur) { Nombre(std::bit_cast<std::uint64_t>(valeur), 8); }
    void Zeros(std::size_t nombre) { octets.append(nombre, '\0'); }

    void Drapeaux(std::initializer_list<bool> drapeaux)
    {
        int octet = 0;
        for (int rang = 0; const bool drapeau : drapeaux)
            octet |= int{drapeau} << rang++;
        Octet(octet);
    }

    /// A longer text is cut.
    void Champ(std::string_view texte, std::size_t largeur)
    {
        texte = texte.substr(0, largeur);
        Octet(texte.size());
        octets += texte;
        Zeros(largeur - texte.size());
    }

private:
    void Nombre(std::uint64_t nombre, std::size_t taille)
    {
        for (std::size_t rang = 0; rang < taille; ++rang)
            Octet(nombre >> (8 * rang));
    }

    std::string octets;
};
