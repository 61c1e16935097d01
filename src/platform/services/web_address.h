// The one rule for the addresses the game fetches or opens, on the desktop and in a browser:
// web addresses only, so that a link from the content can never name a file, a program's
// desktop entry or an option of the program that opens it.
#pragma once

#include <string_view>

namespace longshot {

// Whether `address` is an http or https URL (the scheme in any case) with a host, and holds no
// space or control character anywhere (nothing a program could split or read as something else).
bool isWebAddress(std::string_view address);

}  // namespace longshot
