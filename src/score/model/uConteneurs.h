#pragma once

#include <array>
#include <cassert>
#include <iterator>
#include <memory>
#include <vector>

/// A sequence counted from 1, as musicians count bars, tracks and beats.
template <class T>
class TListe {
public:
    TListe() = default;
    TListe(int nombre, const T& modele) : elements(static_cast<std::size_t>(nombre), modele) {}

    int Nombre() const { return static_cast<int>(elements.size()); }
    bool EstVide() const { return elements.empty(); }
    bool Contient(int numero) const { return numero >= 1 && numero <= Nombre(); }

    T& operator[](int numero) { return elements[static_cast<std::size_t>(numero - 1)]; }
    const T& operator[](int numero) const { return elements[static_cast<std::size_t>(numero - 1)]; }
    T& Premier() { return elements.front(); }
    const T& Premier() const { return elements.front(); }
    T& Dernier() { return elements.back(); }
    const T& Dernier() const { return elements.back(); }

    T& Ajouter(T element) { return elements.emplace_back(std::move(element)); }
    /// The new element takes `numero`; the later ones move up.
    T& Inserer(int numero, T element) { return *elements.insert(begin() + (numero - 1), std::move(element)); }
    void Inserer(int numero, int nombre, const T& modele)
    {
        elements.insert(begin() + (numero - 1), static_cast<std::size_t>(nombre), modele);
    }
    void Supprimer(int numero, int nombre = 1)
    {
        assert(Contient(numero) && Contient(numero + nombre - 1));
        elements.erase(begin() + (numero - 1), begin() + (numero - 1 + nombre));
    }
    void Vider() { elements.clear(); }
    void Reserver(int nombre) { elements.reserve(static_cast<std::size_t>(nombre)); }

    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

    bool operator==(const TListe&) const = default;

private:
    std::vector<T> elements;
};

/// A fixed number of values counted from 1: strings, ports, channels.
template <class T, int N>
struct TTableau {
    std::array<T, N> Valeurs{};

    constexpr T& operator[](int numero) { return Valeurs[static_cast<std::size_t>(numero - 1)]; }
    constexpr const T& operator[](int numero) const { return Valeurs[static_cast<std::size_t>(numero - 1)]; }

    constexpr auto begin() { return Valeurs.begin(); }
    constexpr auto end() { return Valeurs.end(); }
    constexpr auto begin() const { return Valeurs.begin(); }
    constexpr auto end() const { return Valeurs.end(); }

    bool operator==(const TTableau&) const = default;
};

/// An optional value that costs one pointer while absent. Most beats and notes have no attachment, and a score
/// can hold a million of them. It copies and compares as a value.
template <class T>
class TAnnexe {
public:
    TAnnexe() = default;
    TAnnexe(T initiale) : valeur(std::make_unique<T>(std::move(initiale))) {}
    TAnnexe(const TAnnexe& autre) : valeur(autre ? std::make_unique<T>(*autre) : nullptr) {}
    TAnnexe(TAnnexe&&) noexcept = default;
    TAnnexe& operator=(const TAnnexe& autre) { return *this = TAnnexe(autre); }
    TAnnexe& operator=(TAnnexe&&) noexcept = default;
    ~TAnnexe() = default;

    explicit operator bool() const { return valeur != nullptr; }
    T& operator*() { return *valeur; }
    const T& operator*() const { return *valeur; }
    T* operator->() { return valeur.get(); }
    const T* operator->() const { return valeur.get(); }

    /// The value, created first when absent.
    T& Assurer()
    {
        if (!valeur)
            valeur = std::make_unique<T>();
        return *valeur;
    }

    /// The value, or a default one when absent: `note.Effets.OuVide().LetRing`.
    const T& OuVide() const
    {
        static const T vide{};
        return valeur ? *valeur : vide;
    }

    void Retirer() { valeur.reset(); }

    bool operator==(const TAnnexe& autre) const { return valeur && autre ? *valeur == *autre : !valeur && !autre; }

private:
    std::unique_ptr<T> valeur;
};
