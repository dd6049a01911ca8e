// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the Baltic code page 1257 of the game's files and the UTF-8 text the program works in.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

namespace cp1257 {

// bytes the code page leaves undefined decode to private-use characters and encode back to the same byte,
// so no byte of a file is ever lost by a read and a write.
std::string toUtf8(std::string_view bytes);

// Characters the code page cannot hold (and malformed UTF-8) are written as "?".
std::string fromUtf8(std::string_view utf8);

} // namespace cp1257

} // namespace velmora
