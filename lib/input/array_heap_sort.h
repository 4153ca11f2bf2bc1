// In-place heap sort of a text array by a part of its elements, so that a
// small code table can serve the array lookup field.
#pragma once

#include <string>
#include <vector>

namespace hal {

// Sorts items[1..elementCount] ascending on the key
// MID$(element, sortStart, sortLength). Element 0 and the elements above
// elementCount are not touched; equal keys may change their order. A count
// beyond the array is cut to its last element.
void ArrayHeapSort(int sortStart, int sortLength, int elementCount, std::vector<std::string>& items);

}  // namespace hal
