#pragma once

// The look-up tables of "APPDATA.MDB" (friction coefficients, material densities, mechanism
// efficiencies), filled into a grid of the axis design window next to a parameter.

#include <string>

// What a fill needs of a grid: its row count (the header row 0 included) and its cell texts.
class LookupGrid {
  public:
    virtual ~LookupGrid() = default;
    virtual void setRows(int nRows) = 0;
    virtual void setTextMatrix(int nRow, int nCol, const std::string& sText) = 0;
};

// Fills the grid with the material pairs and their friction coefficients, sorted by the pairs;
// False when the table is empty or cannot be read.
bool mbFctFillCoefficientTable(LookupGrid& grid);
// Fills the grid with the materials and their densities in g/cm³ and lb/in³.
bool mbFctFillDensityTable(LookupGrid& grid);
// Fills the grid with the mechanism kinds and their typical efficiencies.
bool mbFctFillEfficiencyTable(LookupGrid& grid);
