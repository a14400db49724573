#pragma once
// The value entry every circuit family shares: the entry frame and its
// confirmation prompt, the hint panel, the given-values headers, the field
// entry with its suggestion field and sign rules, and the pieces of a
// worked solution. A family includes this one header.

#include "calculator/entry_frame.h"
#include "calculator/field_entry.h"
#include "calculator/given_header.h"
#include "calculator/hints.h"
#include "calculator/worked_solution.h"
