#pragma once

// Display labels put in front of a wine's or a supply's quantity: the name in
// the "out of" case, padded with blanks so the numbers roughly line up.

#include <string>
#include <string_view>

// The label of a wine name; " HIBA " for any other name. The text lives as
// long as the program.
const std::string& BorFelirat(std::string_view nev);

// The label of a supply name; " HIBA " for any other name.
const std::string& KellekFelirat(std::string_view nev);
