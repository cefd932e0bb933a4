// The main window's link to the playback engine.

#include "shell/Main.h"

bool TMainForm::EnLecture() const
{
    return false;
}

void TMainForm::ArreterLecture() {}

void TMainForm::JouerAccord() {}

void TMainForm::DeplacerEnLecture(const std::function<void()>& deplacement)
{
    deplacement();
}
