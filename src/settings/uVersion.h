/*
 * Compile-time constants that identify the product, its version and its date.
 */
#pragma once

constexpr const char* NomProduit = "Fretwright";
constexpr const char* VersionCourte = "3.0";
constexpr const char* VersionComplete = "3.0.0";
constexpr const char* DateVersion = "20001004"; ///< YYYYMMDD
