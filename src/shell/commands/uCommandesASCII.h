#pragma once

// Text tablature, in and out.

class TMainForm;

void ImporterDepuisASCII(TMainForm& fenetre);
void ExporterEnASCII(TMainForm& fenetre);
