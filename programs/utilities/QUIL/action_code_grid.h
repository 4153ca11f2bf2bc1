// The action-code grid: 17 lines a page, 20 pages sharing one row each,
// code and text of each row; returns the rows as edited.
#pragma once

#include <string>
#include <vector>

namespace hal::quil {

std::vector<std::string> RunActionCodeGrid(std::vector<std::string> rows);

}  // namespace hal::quil
