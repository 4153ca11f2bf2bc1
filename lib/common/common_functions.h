// The common function set that every program carries: data-file names,
// dates and times, texts, catalogue items and option letters, the program
// image length, user-code scrambling, rounding and number texts.
#pragma once

#include "lib/common/catalogue_items.h"
#include "lib/common/data_file_names.h"
#include "lib/common/dates_times.h"
#include "lib/common/number_texts.h"
#include "lib/common/rounding.h"
#include "lib/common/scramble_code.h"
#include "lib/common/texts.h"
