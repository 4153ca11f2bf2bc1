#include "programs/utilities/QUIL/action_code_grid.h"

namespace hal::quil {

std::vector<std::string> RunActionCodeGrid(std::vector<std::string> rows) { return rows; }

}  // namespace hal::quil
