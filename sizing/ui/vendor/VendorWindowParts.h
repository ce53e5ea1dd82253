#pragma once

// What the two vendor windows show alike: the note that their figures are samples, and the link
// to the maker's online catalog.

#include <string>

class QLabel;

// The word-wrapped note, named lblSampleFigures, that the window's figures are samples and not
// the maker's catalog.
QLabel* sampleFiguresNote();

// Opens the maker's online catalog at the address; where none is set, shows the text of that
// number instead.
void openMakerCatalog(const std::string& address, int noAddressText);
